#pragma once

#include "contract/modul.h"
#include "contract/obliczenia.h"
#include "platform/library.h"
#include "tests/support/fake_document.h"

#include <QStringList>

#include <optional>

/// A form module, spoken to through its exports as the program does.
class LoadedForm {
public:
    explicit LoadedForm(const QString& path) : Library(path), ask_(Library.Find<tDajParamF>("DajParamF")) {}

    std::intptr_t Ask(tKodModulu code, std::intptr_t parameter = 0) const { return ask_(code, parameter); }

    QString Text(tKodModulu code, std::intptr_t parameter = 0) const {
        const auto* text = NaAdres<const QString>(Ask(code, parameter));
        return text ? *text : QString();
    }

    QStringList Lines(tKodModulu code, std::intptr_t parameter = 0) const {
        const auto block = platform::GlobalBlock::Adopt(MlodszeSlowo(Ask(code, parameter)));
        return block ? block.Text().split("\r\n") : QStringList();
    }

    std::intptr_t Request(tKodModulu code, FakeDocument& document, quint16 field, quint16 changed = 0,
                          bool complete = false) const {
        const auto request = platform::GlobalBlock::OfRecord(tZadanieObliczen{field, document.Handle(), changed});
        return Ask(code, ZeSlow(request.Get(), complete));
    }

    /// The text that the form gives the field; none when it leaves the field alone.
    std::optional<QString> Calculate(FakeDocument& document, quint16 field, quint16 changed = 0) const {
        const auto result =
            platform::GlobalBlock::Adopt(StarszeSlowo(Request(tKodModulu::Oblicz, document, field, changed)));
        return result ? std::optional(result.Text()) : std::nullopt;
    }

    /// The ranges that the form has the program calculate again, beyond those after the field, when it was typed into.
    QList<std::pair<int, int>> ReachesBack(FakeDocument& document, quint16 changed) const {
        Request(tKodModulu::Oblicz, document, 0, changed);
        QList<std::pair<int, int>> ranges;
        while (const auto actions = tDzialania::fromInt(static_cast<int>(Ask(tKodModulu::NastepneDzialanie)))) {
            if (actions.testFlag(tDzialanie::PrzeliczZakres)) {
                const std::intptr_t range = Ask(tKodModulu::ZakresDzialania);
                ranges.append({MlodszeSlowo(range), StarszeSlowo(range)});
            }
        }
        return ranges;
    }

    /// Takes the waiting messages, each as "kind field text".
    QStringList Messages() const {
        QStringList messages;
        while (const auto block = platform::GlobalBlock::Adopt(Ask(tKodModulu::NastepnyKomunikat))) {
            const auto [text, field, kind] = *block.Record<tKomunikatModulu>();
            messages << QString("%1 %2 ").arg(static_cast<int>(kind)).arg(field) +
                            platform::GlobalBlock::Adopt(text).Text();
        }
        return messages;
    }

    const platform::Library Library;

private:
    tDajParamF* ask_;
};
