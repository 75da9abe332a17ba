/*
 * Makes the cells of a form's description and the texts printed with them. The free functions such
 * as Kwota, Data or Wybor start a cell, mostly through Pole, which sets number, caption, type and
 * pattern. Members such as Szer or Slownik then refine it, each answering a changed copy, so calls
 * can be chained and a cell kept by the caller stays as it was. The remaining members derive the
 * printed position, captions and unit from the fields of the finished cell.
 */
#include "modules/runtime/opis/komorka.h"

#include <QRegularExpression>

namespace opis {
namespace {

// Works on its own copy of the cell, taken by value. T is deduced from both the member and the
// value, so their types must match exactly: an int for the quint16 Numer would not compile.
template <class T>
tKomorka Zmieniona(tKomorka komorka, T tKomorka::*cecha, T wartosc) {
    komorka.*cecha = std::move(wartosc);
    return komorka;
}

// The number is stored in 16 bits, so it must lie between 0 and 65535. An empty pattern means that
// the cell has no comb.
tKomorka Pole(int numer, const QString& podpis, tTypPola typ, const QString& wzorzec = {}) {
    tKomorka komorka;
    komorka.Numer = numer;
    komorka.Podpis = podpis;
    komorka.Typ = typ;
    komorka.Wzorzec = wzorzec;
    return komorka;
}

// Without a caption there is nothing to add the hint to, so the result stays empty.
QString ZDopiskiem(const QString& podpis, const char* dopisek) {
    return podpis.isEmpty() ? podpis : podpis + dopisek;
}

} // namespace

tPodpole Podpole(int numer, int pozycja, const char* litera, const QString& opis) {
    // Position 45 with the letter "a" gives the label "45a" and a description that begins with
    // "45a. ". With a null letter the label is just "45".
    const QString etykieta = QString::number(pozycja) + litera;
    return {static_cast<quint16>(numer), etykieta, etykieta + ". " + opis};
}

// Not explicit, so that a braced list of cells can hold bare numbers. Kwota starts from the
// default constructor, so the two do not call each other in a circle.
tKomorka::tKomorka(int numer) : tKomorka(Kwota(numer)) {}

QString tKomorka::Pozycja() const {
    // A name wins over the number. Number 0 counts as none, so dark cells have an empty position.
    return Nazwa.isEmpty() && Numer != 0 ? QString::number(Numer) : Nazwa;
}

QString tKomorka::PelnyPodpis() const {
    const QString pozycja = Pozycja();
    // Trimming removes the space left by an empty caption: position 44 alone gives "44.".
    return pozycja.isEmpty() ? Podpis : (pozycja + ". " + Podpis).trimmed();
}

QString tKomorka::PodpisKratki(int kratka) const {
    // Boxes count from 1, and at() throws for 0 or for a number past the last box.
    const QString& podpis = Kratki.at(kratka - 1).Podpis;
    // Matches digits, at most one small letter, a dot and a space. "45a. podatnik" is kept as it
    // is, while "podatnik" in box 2 becomes "2. podatnik".
    static const QRegularExpression wlasnyNumer(R"(^\d+[a-z]?\. )");
    return podpis.contains(wlasnyNumer) ? podpis : QString::number(kratka) + ". " + podpis;
}

QString tKomorka::Jednostka() const {
    // The decimal places decide: doGroszy has 2 and gives "zł, gr", doZlotych has 0 and gives
    // "zł".
    if (Typ == tTypPola::Kwota)
        return Zaokraglenie.Miejsca > 0 ? "zł, gr" : "zł";
    return Typ == tTypPola::Procent ? "%" : "";
}

tKomorka tKomorka::Szer(qreal szerokosc) const {
    return Zmieniona(*this, &tKomorka::Szerokosc, szerokosc);
}

tKomorka tKomorka::Linie(int ilosc) const {
    return Zmieniona(*this, &tKomorka::IloscLinii, ilosc);
}

tKomorka tKomorka::WKolumnach(int ilosc) const {
    return Zmieniona(*this, &tKomorka::KolumnyKratek, ilosc);
}

tKomorka tKomorka::Nazwana(const QString& nazwa) const {
    return Zmieniona(*this, &tKomorka::Nazwa, nazwa);
}

tKomorka tKomorka::Objasniona(const QString& objasnienie) const {
    return Zmieniona(*this, &tKomorka::Objasnienie, objasnienie);
}

// Keys add up but the group is replaced: after two calls the cell has both keys and only the
// second group.
tKomorka tKomorka::Slownik(const QString& klucz, const tGrupaPol& grupa) const {
    tKomorka komorka = Zmieniona(*this, &tKomorka::Grupa, grupa);
    komorka.Klucze << klucz;
    return komorka;
}

tKomorka tKomorka::ZPodpolami(std::vector<tPodpole> podpola) const {
    return Zmieniona(*this, &tKomorka::Podpola, std::move(podpola));
}

tKomorka tKomorka::Zlozona(const tGrupaPol& grupa, std::vector<tSkladowa> skladowe) const {
    // Goes through Slownik to set the group, with the key that stands for no dictionary. The
    // components carry keys of their own.
    return Zmieniona(Slownik(bezSlownika, grupa), &tKomorka::Skladowe, std::move(skladowe));
}

tKomorka Tekst(int numer, const QString& podpis) {
    return Pole(numer, podpis, tTypPola::Tekst);
}

tKomorka Podpis(int numer, const QString& podpis) {
    return Zmieniona(Tekst(numer, podpis), &tKomorka::NaPodpis, true);
}

tKomorka Kwota(int numer, const QString& podpis, const QString& objasnienie, tZaokraglenie zaokraglenie) {
    tKomorka komorka = Pole(numer, podpis, tTypPola::Kwota);
    komorka.Objasnienie = objasnienie;
    komorka.Zaokraglenie = zaokraglenie;
    return komorka;
}

tKomorka Procent(int numer, const QString& podpis, const QString& objasnienie, tZaokraglenie zaokraglenie) {
    // An amount in all but its type, which is changed last, so instruction and rounding are kept.
    return Zmieniona(Kwota(numer, podpis, objasnienie, zaokraglenie), &tKomorka::Typ, tTypPola::Procent);
}

tKomorka Liczba(int numer, const QString& podpis, int cyfry) {
    // Repeats the cell mark once for each digit: 2 gives "##".
    return Pole(numer, podpis, tTypPola::Numer, QString(cyfry, kratkaWzorca));
}

tKomorka Data(int numer, const QString& podpis) {
    tKomorka komorka = Pole(numer, ZDopiskiem(podpis, " (dzień - miesiąc - rok)"), tTypPola::Data, wzorzecDaty);
    // The comb only shapes the printed cells; which parts the date has is stated separately here,
    // and Rok likewise sets the year alone.
    komorka.FormatDaty = pelnaData;
    return komorka;
}

tKomorka Rok(int numer, const QString& podpis) {
    tKomorka komorka = Pole(numer, podpis, tTypPola::Data, wzorzecRoku);
    komorka.FormatDaty = tSkladnikDaty::Rok;
    return komorka;
}

tKomorka Grzebien(int numer, const QString& podpis, const QString& wzorzec) {
    return Pole(numer, podpis, tTypPola::Tekst, wzorzec);
}

tKomorka Nip(int numer, const QString& podpis) {
    return Grzebien(numer, podpis, wzorzecNip);
}

tKomorka Pesel(int numer, const QString& podpis) {
    return Grzebien(numer, podpis, wzorzecPesel);
}

tKomorka Regon(int numer, const QString& podpis) {
    return Grzebien(numer, podpis, wzorzecRegon);
}

tKomorka KodPocztowy(int numer) {
    return Grzebien(numer, "Kod pocztowy", wzorzecKodu);
}

tKomorka Wybor(int numer, const QString& podpis, std::vector<tKratka> kratki) {
    tKomorka komorka = Pole(numer, ZDopiskiem(podpis, " (zaznaczyć właściwy kwadrat):"), tTypPola::JednaKratka);
    komorka.Kratki = std::move(kratki);
    return komorka;
}

tKomorka Kratki(int numer, const QString& podpis, std::vector<tKratka> kratki) {
    // Has to read the size before the vector is moved into the cell below. A single box gets no
    // hint, as there is nothing to choose between.
    const char* dopisek = kratki.size() > 1 ? " (zaznaczyć właściwe kwadraty):" : "";
    tKomorka komorka = Pole(numer, ZDopiskiem(podpis, dopisek), tTypPola::WieleKratek);
    komorka.Kratki = std::move(kratki);
    return komorka;
}

tKomorka Urzedowa(int numer, const QString& podpis) {
    return Zmieniona(Tekst(numer, podpis), &tKomorka::Rodzaj, tRodzajKomorki::Urzedowa);
}

tKomorka Ciemna() {
    // The empty braces make a default cell with number 0 and no caption, and its kind keeps it
    // from counting as a field.
    return Zmieniona({}, &tKomorka::Rodzaj, tRodzajKomorki::Ciemna);
}

tKomorka JakWyzej() {
    return Zmieniona({}, &tKomorka::Rodzaj, tRodzajKomorki::JakWyzej);
}

} // namespace opis
