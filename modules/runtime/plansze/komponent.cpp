/*
 * Writes a tree of controls as the byte stream of the boards. A component collects its properties
 * and its finished children in two separate buffers, so setters and Dodaj may be called in any
 * mix. Bajty joins the two, each closed by an end mark, and Strumien puts the signature in front
 * once, for the root.
 */
#include "modules/runtime/plansze/komponent.h"

#include "contract/strumien_plansz.h"
#include "platform/code_page.h"

#include <QtEndian>

#include <utility>

using enum tTypWartosci;

namespace {

char Bajt(tTypWartosci typ) {
    return static_cast<char>(typ);
}

QByteArray Napis(const QString& tekst) {
    // The length goes into a single byte ahead of the text. CP1250 has one byte per character, the
    // ellipsis included, so a limit in characters also holds in bytes. A text one over the limit
    // loses two characters and gains the ellipsis.
    const QByteArray bajty = platform::ToCp1250(
        tekst.size() > najdluzszyTekstPlanszy ? tekst.left(najdluzszyTekstPlanszy - 1) + "…" : tekst);
    return static_cast<char>(bajty.size()) + bajty;
}

template <class T>
QByteArray Calkowita(tTypWartosci typ, int wartosc) {
    QByteArray bajty(sizeof(T), 0);
    qToLittleEndian(static_cast<T>(wartosc), bajty.data());
    return Bajt(typ) + bajty;
}

} // namespace

tKomponent::tKomponent(const QString& klasa, const QString& nazwa) : glowa_(Napis(klasa) + Napis(nazwa)) {}

tKomponent& tKomponent::Liczba(const QString& cecha, int wartosc) {
    glowa_ += Napis(cecha);
    // Takes the smallest type that holds the value: 127 needs one byte, 300 needs two, 2C 01 in
    // little-endian order.
    if (std::in_range<qint8>(wartosc))
        glowa_ += Calkowita<qint8>(Liczba8, wartosc);
    else if (std::in_range<qint16>(wartosc))
        glowa_ += Calkowita<qint16>(Liczba16, wartosc);
    else
        glowa_ += Calkowita<qint32>(Liczba32, wartosc);
    return *this;
}

tKomponent& tKomponent::Tekst(const QString& cecha, const QString& wartosc) {
    // Inside the class the bare name Tekst means this setter, hence the qualified enumerator.
    glowa_ += Napis(cecha) + Bajt(tTypWartosci::Tekst) + Napis(wartosc);
    return *this;
}

tKomponent& tKomponent::Teksty(const QString& cecha, const QStringList& wartosci) {
    glowa_ += Napis(cecha) + Bajt(Lista);
    for (const QString& wartosc : wartosci)
        glowa_ += Bajt(tTypWartosci::Tekst) + Napis(wartosc);
    glowa_ += Bajt(Koniec);
    return *this;
}

tKomponent& tKomponent::Identyfikator(const QString& cecha, const QString& wartosc) {
    glowa_ += Napis(cecha) + Bajt(tTypWartosci::Identyfikator) + Napis(wartosc);
    return *this;
}

tKomponent& tKomponent::Zbior(const QString& cecha, const QStringList& elementy) {
    glowa_ += Napis(cecha) + Bajt(tTypWartosci::Zbior);
    // Unlike the items of Teksty, the elements carry no type byte.
    for (const QString& element : elementy)
        glowa_ += Napis(element);
    glowa_ += Bajt(Koniec);
    return *this;
}

tKomponent& tKomponent::Wlacz(const QString& cecha) {
    glowa_ += Napis(cecha) + Bajt(Prawda);
    return *this;
}

tKomponent& tKomponent::Miejsce(const QRect& miejsce) {
    Liczba("Left", miejsce.x()).Liczba("Top", miejsce.y());
    return Liczba("Width", miejsce.width()).Liczba("Height", miejsce.height());
}

tKomponent& tKomponent::Dodaj(const tKomponent& dziecko) {
    // The child is serialised at this point; later changes to it do not reach the parent.
    dzieci_ += dziecko.Bajty();
    return *this;
}

QByteArray tKomponent::Bajty() const {
    return glowa_ + Bajt(Koniec) + dzieci_ + Bajt(Koniec);
}

QByteArray tKomponent::Strumien() const {
    return sygnaturaPlansz + Bajty();
}
