/*
 * Imports words from a text file in three steps: the bytes are read and checked, brought to code
 * page 1250 and parsed as sections, and the keys of the chosen sections are added to the
 * dictionaries. All checks and questions come before the first change, so a refused file or an
 * empty choice adds nothing.
 */
#include "dialogs/slowniki/import_slow.h"

#include "arvlib/controls/okna.h"
#include "arvlib/core/slownik.h"
#include "dialogs/slowniki/wybor_slownika.h"
#include "platform/code_page.h"
#include "platform/ini_document.h"
#include "platform/message_box.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <optional>

namespace {

/// Some two hundred thousand words, more than the country has places and streets.
constexpr qint64 maxRozmiarPliku = 2 * 1024 * 1024;
constexpr char pytanie[] = "Do którego słownika wczytać teksty ?";

// Returns the empty optional so that CzytajZbior can warn and leave in one statement.
std::nullopt_t Ostrzez(const QString& plik, const QString& powod) {
    platform::ShowMessage({"Plik \n" + plik + '\n' + powod, platform::MessageKind::Warning});
    return std::nullopt;
}

/// Lines of a UTF-8 text that the code page cannot hold are left out.
QByteArray WStronieKodowej(const QByteArray& bajty) {
    // Stateless, so that a character cut off at the end counts as an error too. Bytes that are not
    // valid UTF-8 are taken to be in the code page already: "ż" is there the single byte 0xBF,
    // which cannot start a UTF-8 character. Plain ASCII comes out the same either way.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString tekst = utf8(bajty);
    if (utf8.hasError())
        return bajty;
    QStringList linie = tekst.split('\n');
    linie.removeIf([](const QString& linia) { return !platform::IsStorable(linia); });
    return platform::ToCp1250(linie.join('\n'));
}

std::optional<platform::IniDocument> CzytajZbior(const QString& nazwa) {
    QFile plik(nazwa);
    const bool otwarty = QFileInfo(nazwa).isFile() && plik.open(QIODevice::ReadOnly);
    // Asks for one byte more than allowed: 2097153 bytes mean that the file is too large, while
    // exactly 2097152 are accepted. No more than that is ever held in memory.
    const QByteArray bajty = otwarty ? plik.read(maxRozmiarPliku + 1) : QByteArray();
    // A zero byte marks the file as binary; this also turns away UTF-16 text.
    if (!otwarty || plik.error() != QFile::NoError || bajty.contains('\0'))
        return Ostrzez(nazwa, "nie jest poprawnym zbiorem tekstowym !");
    if (bajty.size() > maxRozmiarPliku)
        return Ostrzez(nazwa, "jest za duży, aby wczytać go do słownika !");
    return platform::IniDocument::FromBytes(WStronieKodowej(bajty));
}

} // namespace

void ImportujSlowa(QWidget* rodzic, TARVDict& slownik, const QString& plik, const QString& proponowany) {
    const std::optional<platform::IniDocument> zbior = CzytajZbior(plik);
    if (!zbior || zbior->IsEmpty())
        return;

    const QStringList sekcje = zbior->SectionNames();
    // An empty first name stands for lines before any header. If there are such lines only they
    // are imported: from "Polna", "[Miasta]", "Radom" just "Polna" is added, to the dictionary
    // chosen.
    const bool sameLinie = sekcje.front().isEmpty();
    const QStringList cele = sameLinie ? WybierzSlowniki(rodzic, pytanie, slownik, NazwySlownikow(slownik),
                                                         {.Wybrany = slownik.IndeksSlownika(proponowany)})
                                       : WybierzSlowniki(rodzic, pytanie, slownik, TylkoWczytane(slownik, sekcje),
                                                         {.Sortowana = true, .ZKratkami = true});
    // Created after the questions, so that the busy cursor covers only the adding.
    const KursorNaCzas klepsydra;
    for (const QString& cel : cele) {
        // Without leading lines the name serves twice, as the section to read and as the
        // dictionary to fill.
        QStringList slowa = zbior->Keys(sameLinie ? QString() : cel);
        for (QString& slowo : slowa)
            slowo = slowo.trimmed();
        slownik.DodajSlowa(cel, slowa);
    }
}
