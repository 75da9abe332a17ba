#include "formkit/pola/wejscia.h"

#include <QStringTokenizer>

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int najwiecejProgow = 20;
constexpr Real stoProcent = 100;

/// The key=value lines of a text block. Keys are blind to letter case.
class tStawki {
public:
    explicit tStawki(platform::Handle blok) : tekst_(platform::BlockText(blok)) {
        for (const QStringView linia : qTokenize(tekst_, u'\n')) {
            if (const qsizetype znak = linia.indexOf(u'='); znak > 0)
                linie_.emplace_back(linia.first(znak).trimmed(), linia.sliced(znak + 1).trimmed());
        }
    }

    /// None for a missing key, and for a value that is no number.
    std::optional<Real> Wartosc(const QString& szukany) const {
        const platform::ParsedReal liczba = platform::ParseReal(Wpis(szukany));
        return liczba.ErrorPosition == 0 ? std::optional(liczba.Value) : std::nullopt;
    }

    /// The key has a value that is no number. An empty value is as good as none.
    bool Nieczytelna(const QString& szukany) const { return !Wpis(szukany).isEmpty() && !Wartosc(szukany); }

    /// Of the months such as "2000_01" that end a key with one of these beginnings, the last one up to `miesiac`.
    QString OstatniMiesiac(const QStringList& poczatki, const QString& miesiac) const {
        QStringView ostatni;
        for (const auto& [klucz, wartosc] : linie_) {
            const QStringView koniec = klucz.right(miesiac.size());
            if (koniec > ostatni && koniec <= miesiac &&
                poczatki.contains(klucz.chopped(koniec.size()), Qt::CaseInsensitive))
                ostatni = koniec;
        }
        return ostatni.toString();
    }

private:
    QStringView Wpis(const QString& szukany) const {
        for (const auto& [klucz, wartosc] : linie_) {
            if (klucz.size() == szukany.size() && klucz.compare(szukany, Qt::CaseInsensitive) == 0)
                return wartosc;
        }
        return {};
    }

    const QString tekst_;
    std::vector<std::pair<QStringView, QStringView>> linie_;
};

QString NazwaSkladki(tSkladka skladka) {
    constexpr std::array nazwy{"Emer", "Rent", "Chor", "Wyp", "FP", "FGSP", "Zdr"};
    const auto numer = static_cast<std::size_t>(skladka);
    return numer < nazwy.size() ? nazwy[numer] : "";
}

/// "doKwoty_2_2000"
QString KluczSkali(const char* nazwa, int prog, int rok) {
    return QString("%1_%2_%3").arg(nazwa).arg(prog).arg(rok);
}

/// A damaged value would give a tax that looks right, so a scale of the year that holds one gives none.
bool MaNieczytelnaWartosc(const tStawki& skala, int rok) {
    for (int prog = 1; prog <= najwiecejProgow; ++prog) {
        for (const char* nazwa : {"proc", "doKwoty", "kwota"}) {
            if (skala.Nieczytelna(KluczSkali(nazwa, prog, rok)))
                return true;
        }
    }
    return false;
}

} // namespace

Real OBLPODDOCH(tKontekstPol& kontekst, Real podstawa, int rok) noexcept {
    if (kontekst.SkalaPodatkowa == 0) {
        kontekst.StanSkali = tStanSkali::BrakTekstu;
        return 0;
    }
    const tStawki skala(kontekst.SkalaPodatkowa);
    if (MaNieczytelnaWartosc(skala, rok)) {
        kontekst.StanSkali = tStanSkali::NieczytelnaWartosc;
        return 0;
    }
    Real dolnaGranica = 0;
    for (int prog = 1; prog <= najwiecejProgow; ++prog) {
        const Real procent = skala.Wartosc(KluczSkali("proc", prog, rok)).value_or(0);
        const Real gornaGranica = skala.Wartosc(KluczSkali("doKwoty", prog, rok)).value_or(0);
        const bool otwarty = gornaGranica == 0;
        if (otwarty && procent <= 0)
            break;
        if (otwarty || podstawa < gornaGranica) {
            kontekst.StanSkali = tStanSkali::Dobra;
            const Real zNizszychProgow = skala.Wartosc(KluczSkali("kwota", prog, rok)).value_or(0);
            return std::max<Real>((podstawa - dolnaGranica) * procent / stoProcent + zNizszychProgow, 0);
        }
        dolnaGranica = gornaGranica;
    }
    kontekst.StanSkali = tStanSkali::BrakProgu;
    return 0;
}

Real OBLSKLADKEZUS(tKontekstPol& kontekst, Real podstawa, int rok, int miesiac, tSkladka skladka, tPlatnik platnik,
                   int wariant) noexcept {
    const tStawki stawki(kontekst.StawkiZUS);
    const QString kiedy = QString::asprintf("%04d_%02d", rok, miesiac);
    const auto stawka = [&](const QString& klucz) {
        const QString wWariancie = wariant != 0 ? QString::number(wariant) + '/' + klucz : klucz;
        const QString od = stawki.OstatniMiesiac({klucz, wWariancie}, kiedy);
        return stawki.Wartosc(wWariancie + od).value_or(stawki.Wartosc(klucz + od).value_or(0));
    };

    const Real calaStawka = stawka("St" + NazwaSkladki(skladka) + '_');
    if (platnik == tPlatnik::CalaStawka)
        return calaStawka;
    if (platnik > tPlatnik::UdzialFunduszuKoscielnego)
        return 0;

    // The codes come in pairs for each payer: its contribution, then its share.
    constexpr QStringView literyPlatnikow = u"UPBFK";
    const auto [numerPlatnika, samUdzial] = std::div(static_cast<int>(platnik) - 1, 2);
    const Real udzial = stawka(NazwaSkladki(skladka) + literyPlatnikow[numerPlatnika] + '_');
    return samUdzial ? udzial : podstawa * (calaStawka / stoProcent) * (udzial / stoProcent);
}
