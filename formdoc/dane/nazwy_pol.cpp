/*
 * Turns the lines that a module supplies about its fields into lookup tables between numbers,
 * names, titles, descriptions and copies. WczytajNazwy and WczytajAtrybuty each clear and refill
 * their own tables, and both end with ZnajdzImiennikow, because the name that NazwaPola gives
 * depends on names and titles alike. NazwaPola and IdPolaZNazwy then only read the tables, to turn
 * a key into text and back.
 */
#include "formdoc/dane/nazwy_pol.h"

#include "arvlib/core/string_list_ex.h"

#include <algorithm>

namespace {

/// Stands in a name list for a field without a name.
constexpr char brakNazwy[] = "NIL";
/// The bytes 0xFF of the code page and of Latin 1 both mark a line break in a description.
constexpr QStringView znakiNowegoWiersza = u"˙ÿ";

qsizetype CyfryNaPoczatku(const QString& nazwa) {
    return std::ranges::find_if_not(nazwa, [](QChar znak) { return znak.isDigit(); }) - nazwa.begin();
}

/// By their leading numbers, unless most names are no numbers at all.
void UlozNaturalnie(QList<tNazwaPola>& nazwy) {
    // A name counts here as soon as it holds anything but digits, so "2A" does too.
    const auto slowne =
        std::ranges::count_if(nazwy, [](const tNazwaPola& n) { return CyfryNaPoczatku(n.Nazwa) < n.Nazwa.size(); });
    const bool wgLiczb = slowne <= nazwy.size() / 2;
    // The count of leading digits stands in for the size of the number: "2" and "2A" have one
    // digit and come before "10" with two. When most names are words the count is 0 for all, and
    // plain text order decides.
    const auto klucz = [&](const tNazwaPola& n) { return std::pair(wgLiczb ? CyfryNaPoczatku(n.Nazwa) : 0, n.Nazwa); };
    std::stable_sort(nazwy.begin(), nazwy.end(), [&](const auto& a, const auto& b) { return klucz(a) < klucz(b); });
}

QString ZWierszami(QString tekst) {
    for (const QChar znak : znakiNowegoWiersza)
        tekst.replace(znak, '\n');
    return tekst;
}

} // namespace

void TNazwyPol::WczytajNazwy(const QStringList& linie) {
    nazwy_.clear();
    for (const QString& linia : linie)
        nazwy_.append({NazwaLinii(linia).toUShort(), WartoscLinii(linia).toUpper()});
    UlozNaturalnie(nazwy_);

    nazwyWgPola_.clear();
    polaWgNazwy_.clear();
    for (const auto& [pole, nazwa] : std::as_const(nazwy_)) {
        if (pole == 0 || nazwa.isEmpty() || nazwa == brakNazwy)
            continue;
        // Inserting the value already present, if any, keeps the first entry in sorted order when
        // a field or a name occurs twice.
        nazwyWgPola_.insert(pole, nazwyWgPola_.value(pole, nazwa));
        polaWgNazwy_.insert(nazwa, polaWgNazwy_.value(nazwa, pole));
    }
    ZnajdzImiennikow();
}

void TNazwyPol::WczytajAtrybuty(const QStringList& linie) {
    tytuly_.clear();
    polaWgTytulu_.clear();
    opisy_.clear();
    kopie_.clear();
    polaGlowne_.clear();

    for (const QString& linia : linie) {
        const QString klucz = NazwaLinii(linia);
        const QString wartosc = ZWierszami(WartoscLinii(linia));
        if (wartosc.isEmpty())
            continue;
        const quint16 poLiterze = klucz.mid(1).toUShort();
        if (klucz.startsWith('t')) {
            tytuly_.insert(poLiterze, wartosc);
            // Titles are stored upper-cased because IdPolaZNazwy upper-cases what it looks for.
            // When two fields share a title, the later line wins.
            polaWgTytulu_.insert(wartosc.toUpper(), poLiterze);
        } else if (klucz.startsWith('o')) {
            opisy_.insert(poLiterze, wartosc);
        } else if (const quint16 glowne = klucz.toUShort(), kopia = wartosc.toUShort(); glowne != 0 && kopia != 0) {
            kopie_[glowne] << kopia;
            // A main field collects all its copies, but a copy listed under several main fields
            // keeps the first.
            polaGlowne_.insert(kopia, polaGlowne_.value(kopia, glowne));
        }
    }
    ZnajdzImiennikow();
}

void TNazwyPol::ZnajdzImiennikow() {
    QHash<QString, QList<quint16>> polaNazwy;
    for (const auto& [pole, nazwa] : std::as_const(nazwy_)) {
        if (MaNazwe(pole) && !polaNazwy[nazwa].contains(pole))
            polaNazwy[nazwa] << pole;
    }
    imiennicy_.clear();
    for (const quint16 pole : nazwyWgPola_.keys()) {
        // The lookup uses the displayed name, which is the title where there is one. The field
        // must itself be in the list found, so a field whose title differs from its own names gets
        // no namesakes.
        QList<quint16> inne = polaNazwy.value(NazwaPola(IdPola(pole)).toUpper());
        if (inne.removeOne(pole) && !inne.isEmpty())
            imiennicy_.insert(pole, inne);
    }
}

bool TNazwyPol::MaNazwe(quint16 pole) const {
    return nazwyWgPola_.contains(pole);
}

QString TNazwyPol::NazwaPola(TNrPola klucz) const {
    QString nazwa = tytuly_.value(klucz.Pole, nazwyWgPola_.value(klucz.Pole));
    if (nazwa.isEmpty())
        nazwa = QString::number(klucz.Pole);
    return klucz.Stronica == 0 ? nazwa : '[' + QString::number(klucz.Stronica) + ']' + nazwa;
}

TNrPola TNazwyPol::IdPolaZNazwy(const QString& pelnaNazwa, bool takzeNumer) const {
    QString nazwa = pelnaNazwa.toUpper();
    quint16 stronica = 0;
    // "[2]ABC" has its bracket at position 2, so one character is read as sheet 2 and three are
    // removed, leaving "ABC". Brackets around anything but a number give no field.
    if (const qsizetype koniec = nazwa.indexOf(']'); nazwa.startsWith('[') && koniec > 0) {
        bool jestNumerem = false;
        stronica = nazwa.sliced(1, koniec - 1).toUShort(&jestNumerem);
        if (!jestNumerem)
            return {};
        nazwa.remove(0, koniec + 1);
    }
    // Names take precedence over titles. The number is tried last, and a text that is no number
    // leaves field 0.
    quint16 pole = polaWgNazwy_.value(nazwa, polaWgTytulu_.value(nazwa));
    if (pole == 0 && (takzeNumer || nazwy_.isEmpty()))
        pole = nazwa.toUShort();
    return IdPola(pole, stronica);
}
