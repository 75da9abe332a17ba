/*
 * Parses a byte stream into a tree of components by recursive descent. TCzytnik takes bytes off
 * the front of one remaining view, so the order of its calls is the order of the format. A failed
 * check throws EBladPlanszy out through the whole recursion, so a caller gets either a complete
 * tree or none.
 */
#include "formwin/boards/strumien.h"

#include "contract/strumien_plansz.h"
#include "platform/code_page.h"

#include <QtEndian>

namespace {

// Each several times what the largest form needs.
constexpr qsizetype najwiecejBajtow = 1 << 20;
constexpr int najwiecejKomponentow = 5000;
constexpr int najwiekszaGlebokosc = 16;
constexpr int najdluzszaLista = 64;

class TCzytnik {
public:
    explicit TCzytnik(QByteArrayView bajty) : reszta_(bajty) {}

    tOpisKomponentu Strumien() {
        const QByteArrayView sygnatura(sygnaturaPlansz);
        Wymagaj(reszta_.size() <= najwiecejBajtow, "too long");
        Wymagaj(Wez(sygnatura.size()) == sygnatura, "no signature");
        tOpisKomponentu korzen = Komponent(0);
        Wymagaj(reszta_.isEmpty(), "bytes after the end");
        return korzen;
    }

private:
    static void Wymagaj(bool warunek, const char* blad) {
        if (!warunek)
            throw EBladPlanszy(blad);
    }

    QByteArrayView Wez(qsizetype ile) {
        Wymagaj(ile <= reszta_.size(), "cut short");
        return std::exchange(reszta_, reszta_.sliced(ile)).first(ile);
    }

    template <class T>
    int Liczba() {
        return qFromLittleEndian<T>(Wez(sizeof(T)).data());
    }

    QString Tekst() { return platform::FromCp1250(Wez(Liczba<quint8>())); }

    /// Takes the zero that ends a sequence, if it is next.
    bool Koniec() {
        // False at the end of the data too, so a loop that waits for the zero goes on to a read
        // that throws instead of running on.
        const bool koniec = reszta_.startsWith('\0');
        if (koniec)
            Wez(1);
        return koniec;
    }

    QVariant Wartosc(int glebokosc) {
        Wymagaj(glebokosc < najwiekszaGlebokosc, "lists nested too deep");
        QStringList elementy;
        switch (static_cast<tTypWartosci>(Liczba<quint8>())) {
        case tTypWartosci::Liczba8: return Liczba<qint8>();
        case tTypWartosci::Liczba16: return Liczba<qint16>();
        case tTypWartosci::Liczba32: return Liczba<qint32>();
        case tTypWartosci::Tekst:
        case tTypWartosci::Identyfikator: return Tekst();
        case tTypWartosci::Falsz: return false;
        case tTypWartosci::Prawda: return true;
        case tTypWartosci::Lista:
            while (!Koniec())
                elementy << Wartosc(glebokosc + 1).toString();
            break;
        case tTypWartosci::Zbior:
            while (!Koniec())
                elementy << Tekst();
            break;
        default: throw EBladPlanszy("an unknown type of value");
        }
        Wymagaj(elementy.size() <= najdluzszaLista, "too long a list");
        return elementy;
    }

    tOpisKomponentu Komponent(int glebokosc) {
        Wymagaj(glebokosc < najwiekszaGlebokosc, "components nested too deep");
        // The count is shared by the whole tree, while the depth follows one branch.
        Wymagaj(++komponenty_ <= najwiecejKomponentow, "too many components");
        tOpisKomponentu komponent;
        komponent.Klasa = Tekst();
        komponent.Nazwa = Tekst();
        while (!Koniec()) {
            // A statement of its own, since as two arguments of insert the name and the value
            // could be read in either order. Lower case matches the look-up in
            // tOpisKomponentu::Wartosc; a repeated name keeps the later value.
            const QString cecha = Tekst().toLower();
            komponent.Cechy.insert(cecha, Wartosc(0));
        }
        // A child begins with the length of its class name, so a zero there ends the list.
        while (!Koniec())
            komponent.Dzieci.push_back(Komponent(glebokosc + 1));
        return komponent;
    }

    QByteArrayView reszta_;
    int komponenty_ = 0;
};

} // namespace

tOpisKomponentu CzytajStrumienPlansz(QByteArrayView bajty) {
    return TCzytnik(bajty).Strumien();
}
