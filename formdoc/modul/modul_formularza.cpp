/*
 * Turns typed questions into calls of a module's entry points and unpacks the integers that come
 * back. Nearly all of them pass through Liczba, which sends a code with one integer parameter.
 * Tekst, Blok and Linie then read the answer as the address of a string, as the handle of a memory
 * block, or as the lines in such a block. Larger parameters travel as packed words and bytes or in
 * a block, so the order of packing here has to match the module's. The object keeps nothing but
 * the entry pointers; fonts, colours, options and the progress of a calculation live in the
 * module.
 */
#include "formdoc/modul/modul_formularza.h"

using platform::GlobalBlock;

namespace {

using Kod = tKodModulu;

// Splits at "\r\n" alone, so a lone "\n" stays inside its line. Empty lines are dropped:
// "a\r\n\r\nb" gives two lines, and a position in the list is not a line number in the module's
// text.
QStringList NaLinie(const QString& tekst) {
    return tekst.split("\r\n", Qt::SkipEmptyParts);
}

QList<quint16> NaPola(const QStringList& linie) {
    QList<quint16> pola;
    pola.reserve(linie.size());
    for (const QString& linia : linie) {
        // toUShort gives 0 both for text that is no number and for one above 65535, so "12", "x"
        // and "70000" leave just field 12. Order and duplicates stay as the module gave them.
        if (const quint16 pole = linia.toUShort())
            pola << pole;
    }
    return pola;
}

// The first argument lands in the lowest byte, the last in the highest.
std::intptr_t ZCzterechBajtow(int b0, int b1, int b2, int b3) {
    return ZeSlow(ZBajtow(b0, b1), ZBajtow(b2, b3));
}

} // namespace

std::intptr_t TModulFormularza::Liczba(Kod kod, std::intptr_t parametr) const {
    return dajParamF_ ? dajParamF_(kod, parametr) : 0;
}

// The answer is the address of a string that stays the module's. It is copied here and not
// released, unlike the blocks that Blok takes over.
QString TModulFormularza::Tekst(Kod kod, std::intptr_t parametr) const {
    const auto* tekst = NaAdres<const QString>(Liczba(kod, parametr));
    return tekst ? *tekst : QString();
}

// The handle is in the low word of the answer, and the returned GlobalBlock takes the block over.
// A pointer into it holds only while that object lives, so keep it in a variable when reading a
// record.
GlobalBlock TModulFormularza::Blok(Kod kod, std::intptr_t parametr) const {
    return GlobalBlock::Adopt(MlodszeSlowo(Liczba(kod, parametr)));
}

QStringList TModulFormularza::Linie(Kod kod, std::intptr_t parametr) const {
    return NaLinie(Blok(kod, parametr).Text());
}

// ---- Who the module is ----

QString TModulFormularza::TekstInterfejsu() const {
    return Tekst(Kod::NumerInterfejsu);
}

int TModulFormularza::NumerInterfejsu() const {
    return TekstInterfejsu().toInt();
}

QString TModulFormularza::NazwaModulu() const {
    return Tekst(Kod::NazwaModulu);
}

QString TModulFormularza::Skrot() const {
    return Tekst(Kod::Skrot);
}

QString TModulFormularza::PelnaNazwa() const {
    return Tekst(Kod::PelnaNazwa);
}

QString TModulFormularza::Tytul() const {
    return Tekst(Kod::Tytul);
}

QString TModulFormularza::Urzad() const {
    return Tekst(Kod::Urzad);
}

QString TModulFormularza::MiejsceWDrzewie() const {
    return Tekst(Kod::MiejsceWDrzewie);
}

qint16 TModulFormularza::Wersja() const {
    return static_cast<qint16>(Liczba(Kod::Wersja));
}

quint8 TModulFormularza::FlagiRejestru() const {
    return Bajt(Liczba(Kod::FlagiRejestru), 0);
}

void TModulFormularza::PodajDateWersjiProgramu(const QDateTime& data) const {
    // An invalid date goes out as 0 seconds. The block is a temporary of the call statement, so it
    // lasts until the module has returned.
    const qint64 sekundy = data.isValid() ? data.toSecsSinceEpoch() : 0;
    Liczba(Kod::DataWersjiProgramu, GlobalBlock::OfRecord(sekundy).Get());
}

// ---- What it uses and offers ----

bool TModulFormularza::UzywaSkaliPodatkowej() const {
    // Here and in the other answers compared with 1, a different nonzero number counts as no.
    return Liczba(Kod::UzywaSkaliPodatkowej) == 1;
}

bool TModulFormularza::UzywaStawekZUS() const {
    return Liczba(Kod::UzywaStawekZUS) == 1;
}

bool TModulFormularza::MaCzesciPomocnicze() const {
    return Liczba(Kod::MaCzesciPomocnicze) == 1;
}

bool TModulFormularza::MaIndywidualnaSkale() const {
    return Liczba(Kod::MaIndywidualnaSkale) == 1;
}

bool TModulFormularza::DomyslnieSkalaOgolna() const {
    return Liczba(Kod::DomyslnieSkalaOgolna) == 1;
}

bool TModulFormularza::CzcionkiStale() const {
    return Liczba(Kod::CzcionkiStale) == 1;
}

bool TModulFormularza::KopiePol() const {
    return Liczba(Kod::KopiePol) == 1;
}

bool TModulFormularza::PrzekreslaPustePola() const {
    // Any nonzero answer means yes here and in MaPlansze, so a module that answers 2 is understood
    // differently than in the tests for 1.
    return Liczba(Kod::PrzekreslaPustePola) != 0;
}

bool TModulFormularza::MaPlansze() const {
    return Liczba(Kod::MaPlansze) != 0;
}

tSeparatoryModulu TModulFormularza::Separatory() const {
    // Each separator is one byte, the decimal one lowest. Without an answer both are null
    // characters, not a comma and a blank.
    const std::intptr_t znaki = Liczba(Kod::Separatory);
    return {QChar(Bajt(znaki, 0)), QChar(Bajt(znaki, 1))};
}

QByteArray TModulFormularza::Zasob(const QString& nazwa) const {
    const auto* instancja = NaAdres<const tInstancjaModulu>(Liczba(Kod::Instancja));
    if (!instancja || !instancja->DajZasob)
        return {};
    const GlobalBlock blok = GlobalBlock::Adopt(instancja->DajZasob(nazwa));
    // The view points into blok, which ends with this method, so the bytes are copied out.
    return QByteArrayView(platform::BlockBytes(blok.Get())).toByteArray();
}

// ---- Pages ----

int TModulFormularza::IloscStron() const {
    // The same question counts pages with parameter 0 and sheets with 1.
    return MlodszeSlowo(Liczba(Kod::IloscStron, false));
}

int TModulFormularza::IloscArkuszy() const {
    return MlodszeSlowo(Liczba(Kod::IloscStron, true));
}

int TModulFormularza::StronNaStronice() const {
    return MlodszeSlowo(Liczba(Kod::StronNaStronice));
}

QPoint TModulFormularza::PolozenieStrony(int strona, bool naArkuszu) const {
    const std::intptr_t polozenie = Liczba(Kod::PolozenieStrony, ZeSlow(strona, naArkuszu));
    // The high word is x and the low word is y. The casts to qint16 bring back the sign: a word of
    // 65526 is an offset of -10.
    return {static_cast<qint16>(StarszeSlowo(polozenie)), static_cast<qint16>(MlodszeSlowo(polozenie))};
}

tStronyArkusza TModulFormularza::Arkusz(int arkusz) const {
    const std::intptr_t strony = Liczba(Kod::Arkusz, arkusz);
    return {MlodszeSlowo(strony), StarszeSlowo(strony)};
}

QStringList TModulFormularza::OrientacjeStron() const {
    return Linie(Kod::Informacja20);
}

QRect TModulFormularza::ZasiegStrony(int strona) const {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    if (dajMinMaxSF_)
        dajMinMaxSF_(static_cast<quint16>(strona), x1, y1, x2, y2);
    // Width and height are plain differences, so x1 = 10 and x2 = 110 give a width of 100, while
    // QRect::right() returns 109. Without the entry the zeros above give an empty rectangle.
    return {x1, y1, x2 - x1, y2 - y1};
}

// ---- Painting ----

tWynikMalowania TModulFormularza::Maluj(const tMalowanieStrony& malowanie) const {
    // A module that cannot paint gives the same result as a finished painting with the corner at
    // (0, 0). Ask MalujSF() to tell them apart.
    if (!malujSF_)
        return {};
    tWynikMalowania wynik;
    // rx() and ry() are references, so the entry writes the drawn corner straight into the result.
    wynik.Przerwane = malujSF_(malowanie.Okno, malowanie.Painter, malowanie.Obcinanie,
                               static_cast<quint16>(malowanie.Strona), malowanie.Dane, 0, wynik.PrawyDolny.rx(),
                               wynik.PrawyDolny.ry(), malowanie.Flagi, 0, malowanie.Tag) != 0;
    return wynik;
}

void TModulFormularza::PrzerwijRysowanie(tIdOkna okno) const {
    Liczba(Kod::PrzerwijRysowanie, static_cast<std::intptr_t>(okno));
}

void TModulFormularza::UstawCzcionkeTekstow(const QString& nazwa) const {
    // The module gets the address of the caller's string, which is sure to exist only during the
    // call.
    Liczba(Kod::UstawCzcionkeTekstow, ZAdresu(&nazwa));
}

void TModulFormularza::UstawCzcionkePol(const QString& nazwa) const {
    Liczba(Kod::UstawCzcionkePol, ZAdresu(&nazwa));
}

int TModulFormularza::IloscKolorow() const {
    return Bajt(Liczba(Kod::IloscKolorow), 0);
}

QColor TModulFormularza::KolorDomyslny(int numer) const {
    // Red is the lowest byte, then green and blue. An answer of 0 therefore reads as black, not as
    // an invalid colour.
    const std::intptr_t kolor = Liczba(Kod::KolorDomyslny, numer);
    return {Bajt(kolor, 0), Bajt(kolor, 1), Bajt(kolor, 2)};
}

bool TModulFormularza::UstawKolor(int numer, const QColor& kolor) const {
    // The number shares the parameter with the three components and has one byte, as has the count
    // in IloscKolorow.
    return Liczba(Kod::UstawKolor, ZCzterechBajtow(numer, kolor.red(), kolor.green(), kolor.blue())) == 1;
}

// ---- Fields ----

tPolozeniePola TModulFormularza::PolozeniePola(quint16 pole, int kratka) const {
    const std::intptr_t polozenie = Liczba(Kod::PolozeniePola, ZeSlow(pole, kratka));
    // Only an answer of 0 as a whole means that there is no such field. Otherwise the low word is
    // the page, byte 2 the type and byte 3 the kind: 0x01020003 is page 3, type 2, kind 1.
    if (polozenie == 0)
        return {};
    return {MlodszeSlowo(polozenie), tRodzajPola{Bajt(polozenie, 3)}, tTypPola{Bajt(polozenie, 2)}};
}

tProstokatPola TModulFormularza::ProstokatPola(quint16 pole, int kratka) const {
    const GlobalBlock blok = Blok(Kod::ProstokatPola, ZeSlow(pole, kratka));
    const auto* prostokat = blok.Record<tProstokatPola>();
    return prostokat ? *prostokat : tProstokatPola();
}

tMiejscePola TModulFormularza::PoleWPunkcie(QPoint punkt, int strona) const {
    // Two coordinates and a page do not fit in one parameter, so they go in a block, and the named
    // variable keeps it alive through the call. The answer has the field in its low word and the
    // box in byte 2.
    const GlobalBlock blok = GlobalBlock::OfRecord(tPunktStrony{punkt.x(), punkt.y(), static_cast<quint16>(strona)});
    const std::intptr_t miejsce = Liczba(Kod::PoleWPunkcie, blok.Get());
    return {IdPola(MlodszeSlowo(miejsce)), Bajt(miejsce, 2)};
}

std::optional<tTypIFormatPola> TModulFormularza::TypPola(quint16 pole, Handle dane) const {
    const std::intptr_t typ = Liczba(Kod::TypPola, GlobalBlock::OfRecord(tZadanieObliczen{pole, dane}).Get());
    // Byte 0 is the type and byte 2 the parts of a date; byte 1 is not read. A zero answer becomes
    // an empty optional, so that it is not taken for a type.
    if (typ == 0)
        return {};
    return tTypIFormatPola{tTypPola{Bajt(typ, 0)}, tSkladnikiDaty::fromInt(Bajt(typ, 2))};
}

QStringList TModulFormularza::OpisPola(quint16 pole, int kratka, int strona) const {
    // The box and the page share the high word, one byte each.
    return Linie(Kod::OpisPola, ZeSlow(pole, ZBajtow(kratka, strona)));
}

QString TModulFormularza::FormatDaty(quint16 pole) const {
    return Blok(Kod::FormatDaty, pole).Text();
}

QStringList TModulFormularza::ListaWyboru(Handle dane, quint16 pole) const {
    // The document's handle takes the low word and the field the high one; in OpisPola the field
    // is the low word.
    return Linie(Kod::ListaWyboru, ZeSlow(dane, pole));
}

QString TModulFormularza::ProceduraPola(Handle dane, quint16 pole) const {
    return Tekst(Kod::ProceduraPola, ZeSlow(dane, pole));
}

std::optional<tSpisNazwPol> TModulFormularza::NazwyPol() const {
    const std::intptr_t spis = Liczba(Kod::NazwyPol);
    const GlobalBlock blok = GlobalBlock::Adopt(MlodszeSlowo(spis));
    // No block means no list at all, which callers can tell from a list without lines.
    if (!blok)
        return {};
    return tSpisNazwPol{NaLinie(blok.Text()), StarszeSlowo(spis)};
}

QStringList TModulFormularza::AtrybutyPol(Handle dane) const {
    return Linie(Kod::AtrybutyPol, dane);
}

QStringList TModulFormularza::GrupyTekstow() const {
    return Linie(Kod::GrupyTekstow);
}

QStringList TModulFormularza::TekstyGrupy(const QString& grupa) const {
    return Linie(Kod::TekstyGrupy, ZAdresu(&grupa));
}

// ---- A document ----

int TModulFormularza::Rok(Handle dane) const {
    return MlodszeSlowo(Liczba(Kod::Rok, dane));
}

int TModulFormularza::Miesiac(Handle dane) const {
    return MlodszeSlowo(Liczba(Kod::Miesiac, dane));
}

QString TModulFormularza::OpisDokumentu(Handle dane) const {
    return Blok(Kod::OpisDokumentu, dane).Text();
}

QStringList TModulFormularza::MapaPomocy(Handle dane) const {
    return Linie(Kod::MapaPomocy, dane);
}

QStringList TModulFormularza::Aliasy(Handle dane) const {
    return Linie(Kod::Aliasy, dane);
}

QStringList TModulFormularza::Zaleznosci(Handle dane) const {
    return Linie(Kod::Zaleznosci, dane);
}

QList<quint16> TModulFormularza::KolejnoscPol(Handle dane) const {
    return NaPola(Linie(Kod::KolejnoscPol, dane));
}

QList<quint16> TModulFormularza::KolejnoscObliczen(Handle dane) const {
    return NaPola(Linie(Kod::KolejnoscObliczen, dane));
}

// ---- Calculation ----

void TModulFormularza::UstawOpcje(const tOpcjeWyswietlania& opcje) const {
    Liczba(Kod::UstawOpcjeObliczen, opcje.CzesciPomocnicze);
    // Each option is a byte of 0 or 1, in this order from the lowest: ZeraKwot and OdstepyTysiecy
    // alone make 0x00010001. CzesciPomocnicze goes separately, under the code before.
    Liczba(Kod::UstawOpcjeWyswietlania,
           ZCzterechBajtow(opcje.ZeraKwot, opcje.ZeraNumerow, opcje.OdstepyTysiecy, opcje.KreskaZamiastGroszy));
}

tOdpowiedzOPolu TModulFormularza::Zapytaj(tKodModulu pytanie, Handle zadanie, bool flagaDokumentu) const {
    const std::intptr_t odpowiedz = Liczba(pytanie, ZeSlow(zadanie, flagaDokumentu));
    const auto flagi = tFlagiWyniku::fromInt(MlodszeSlowo(odpowiedz));
    // The high word is taken as a block handle only under this flag; without it nothing may be
    // adopted. The flag also tells an empty text from no result.
    if (!flagi.testFlag(tFlagaWyniku::JestWynik))
        return {flagi};
    return {flagi, GlobalBlock::Adopt(StarszeSlowo(odpowiedz)).Text()};
}

tDzialania TModulFormularza::NastepneDzialanie() const {
    // The call names no document, so the module itself keeps track of which action comes next.
    return tDzialania::fromInt(MlodszeSlowo(Liczba(Kod::NastepneDzialanie)));
}

tZakresPol TModulFormularza::ZakresDzialania() const {
    const std::intptr_t zakres = Liczba(Kod::ZakresDzialania);
    return {MlodszeSlowo(zakres), StarszeSlowo(zakres)};
}

std::optional<tKomunikatOPolu> TModulFormularza::NastepnyKomunikat() const {
    const GlobalBlock blok = Blok(Kod::NastepnyKomunikat);
    if (!blok)
        return {};
    const auto* komunikat = blok.Record<tKomunikatModulu>();
    // A block without a readable record yields an empty message, not an empty optional, so a
    // caller that reads until the optional is empty does not stop early.
    if (!komunikat)
        return tKomunikatOPolu();
    // The text sits in a second block, whose handle is in the record. It must be adopted too,
    // while blok still holds the record.
    return tKomunikatOPolu{GlobalBlock::Adopt(komunikat->Tekst).Text(), komunikat->Pole, komunikat->Rodzaj};
}

void TModulFormularza::KoniecObliczen() const {
    Liczba(Kod::KoniecObliczen);
}
