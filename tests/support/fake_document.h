/*
 * Answers access questions from a map of field numbers to texts. The descriptor carries a static
 * function and the document's address; a question enters there, may be passed to another member of
 * the set by alias, and is then answered from that member's values. Indexes are positions in the
 * order of field numbers, so adding a field shifts those behind it.
 */
#pragma once

#include "contract/dostep_danych.h"
#include "platform/global_memory.h"

#include <QMap>

#include <functional>
#include <map>

/// Stands in for the program: the values of one document behind an access descriptor.
class FakeDocument {
public:
    FakeDocument(std::initializer_list<std::pair<const int, QString>> values = {}) : Values(values) {
        // Adds field 0 unless the caller has given it a value.
        Values.emplace(0, "\2");
    }
    Q_DISABLE_COPY_MOVE(FakeDocument)

    tDeskryptorDostepu Descriptor() { return {Call, {this, number_}, static_cast<quint16>(Values.size())}; }

    /// Valid until the next call.
    platform::Handle Handle() {
        // The descriptor holds the count of values at this moment, so fields added later need a
        // new handle.
        block_ = platform::GlobalBlock::OfRecord(Descriptor());
        return block_.Get();
    }

    std::map<int, QString> Values;
    QString OwnAlias;
    QMap<QString, FakeDocument*> Members; ///< of its set, by alias
    tStanyDokumentu State;
    std::function<void(const tPytanieDostepu&)> OnQuestion;

private:
    static std::intptr_t Call(tMetodaDostepu method, const tPytanieDostepu& question) noexcept {
        auto* document = static_cast<FakeDocument*>(method.Obiekt);
        // Sees the question before it is answered or passed on, and so before a write takes
        // effect.
        if (document->OnQuestion)
            document->OnQuestion(question);
        // Must come before the routing below: here the alias is to be compared, not looked up.
        if (question.Polecenie == tPolecenieDostepu::WlasnyAlias)
            return *question.Alias == document->OwnAlias;
        // An unknown alias gives a null document, and the answer is then 0.
        if (question.Alias)
            document = document->Members.value(*question.Alias);
        return document ? document->Answer(question) : 0;
    }

    std::intptr_t Answer(const tPytanieDostepu& question) {
        const int field = question.Klucz.Pole;
        const auto atIndex = [&] { return std::next(Values.begin(), field); };
        switch (question.Polecenie) {
        case tPolecenieDostepu::WartoscNaIndeksie: return ZAdresu(&atIndex()->second);
        case tPolecenieDostepu::PoleNaIndeksie: return atIndex()->first;
        case tPolecenieDostepu::SzukajPola:
            // Gives whether the field exists and the position of the first one not below it: with
            // fields 0, 5 and 9, asking for 7 gives false and 2.
            return ZeSlow(Values.contains(field), std::distance(Values.begin(), Values.lower_bound(field)));
        case tPolecenieDostepu::JestZalacznik: return 1;
        case tPolecenieDostepu::ZapiszWartosc: Values[field] = *question.Zapis->Wartosc; return 0;
        case tPolecenieDostepu::StanDokumentu: return State.toInt();
        default: return 0;
        }
    }

    static inline quint32 count_ = 0;
    const quint32 number_ = ++count_;
    platform::GlobalBlock block_;
};
