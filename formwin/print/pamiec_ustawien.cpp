/*
 * Keeps print settings in an ini file, in a section for each printer, under keys that mostly end
 * in the form's name. tKluczeFormularza composes those keys for the settings and for the
 * corrections. Margins belong to the printer and go to profilOsoby, so they work even when Plik is
 * empty; the other settings then take their defaults and are not saved. Settings must be loaded
 * before corrections, because pwKazdaStronaOsobno decides which keys hold the corrections.
 */
#include "formwin/print/pamiec_ustawien.h"

#include "arvlib/core/ini_file.h"
#include "formdoc/modul/param_formul.h"
#include "formwin/print/profil_drukarki.h"
#include "formwin/print/uklad_kartki.h"

namespace {

constexpr char kluczDrukarki[] = "wybrana_drukarka";
constexpr char kluczPortu[] = "wybrany_port";
constexpr char kluczSterownika[] = "paramDr";
constexpr char kluczGornego[] = "gorny_margines";
constexpr char kluczDolnego[] = "dolny_margines";
constexpr int cyfrKorekty = 6;
// Stands for a missing key. ZapiszKorekte stores 0 or 1, so it cannot be mistaken for a stored
// orientation.
constexpr int brakOrientacji = -1;

/// The keys of one form, or of one of its pages, in a printer's section.
class tKluczeFormularza {
public:
    // Page 0 means the whole form. For a form named ABC, "przesX" becomes "przesX_ABC", and for
    // its page 3 "przesX_3_ABC". The second ending is built alike from FormularzInaczej.
    explicit tKluczeFormularza(const tPamiecUstawien& pamiec, int strona = 0)
        : Ini(pamiec.Plik), Sekcja(pamiec.Sekcja + ' ' + pamiec.Drukarka.Device) {
        const QString numer = strona == 0 ? "_" : QString("_%1_").arg(strona);
        koncowki_ = {numer + pamiec.Formularz, numer + pamiec.FormularzInaczej};
    }

    // The key with the first ending wins. The value under the second serves as its default, and
    // `domyslna` counts only when neither key is there.
    int Liczba(const QString& nazwa, int domyslna) const {
        return Ini.ReadInteger(Sekcja, nazwa + koncowki_[0], Ini.ReadInteger(Sekcja, nazwa + koncowki_[1], domyslna));
    }

    Real Procent(const QString& nazwa) const {
        return Ini.ReadFloat(Sekcja, nazwa + koncowki_[0], Ini.ReadFloat(Sekcja, nazwa + koncowki_[1], bezKorekty));
    }

    QPoint Punkt(const QString& nazwaX, const QString& nazwaY, tGranice granice) const {
        return {granice.Ogranicz(Liczba(nazwaX, 0)), granice.Ogranicz(Liczba(nazwaY, 0))};
    }

    // Both keys get the value; writing one alone would leave an outdated number under the other.
    void ZapiszLiczbe(const QString& nazwa, int liczba) {
        for (const QString& koncowka : koncowki_)
            Ini.WriteInteger(Sekcja, nazwa + koncowka, liczba);
    }

    void ZapiszProcent(const QString& nazwa, Real procent) {
        for (const QString& koncowka : koncowki_)
            Ini.WriteFloat(Sekcja, nazwa + koncowka, procent, cyfrKorekty);
    }

    // Both keys have to go, since Liczba would still find the one that was left.
    void Usun(const QString& nazwa) {
        for (const QString& koncowka : koncowki_)
            Ini.DeleteKey(Sekcja, nazwa + koncowka);
    }

    TIniFile Ini;
    const QString Sekcja;

private:
    QStringList koncowki_;
};

// Keys count from 1, so the colour at index 0 is "k1".
QString NazwaKoloru(qsizetype indeks) {
    return 'k' + QString::number(indeks + 1);
}

// Without pwKazdaStronaOsobno the pages share the keys of page 0, whichever page is asked for.
int StronaKluczy(const tUstawieniaWydruku& ustawienia, int strona) {
    return ustawienia.Opcja(pwKazdaStronaOsobno) ? strona : 0;
}

// Whole millimetres are looked for first, in the section named after the device. Two zeros count
// as nothing stored, and then the section of device and port is tried, with the last character of
// the port cut off: "LPT1:" is looked up as "LPT1". Its numbers are divided by
// jednostekNaMilimetr, and the integer division drops fractions of a millimetre.
tMarginesy WczytajMarginesy(const TPrinterDevice& drukarka) {
    const TIniFile ini(profilOsoby);
    const auto wczytaj = [&ini](const QString& sekcja, int jednostekWMilimetrze) {
        return tMarginesy{graniceMarginesu.Ogranicz(ini.ReadInteger(sekcja, kluczGornego) / jednostekWMilimetrze),
                          graniceMarginesu.Ogranicz(ini.ReadInteger(sekcja, kluczDolnego) / jednostekWMilimetrze)};
    };
    const tMarginesy marginesy = wczytaj(drukarka.Device, 1);
    if (marginesy != tMarginesy{} || drukarka.Port.isEmpty())
        return marginesy;
    return wczytaj(drukarka.Device + ',' + drukarka.Port.chopped(1), jednostekNaMilimetr);
}

void ZapiszMarginesy(const TPrinterDevice& drukarka, tMarginesy marginesy) {
    // Margins found in the section of device and port are not copied to the device's own section
    // until they change.
    if (marginesy == WczytajMarginesy(drukarka))
        return;
    TIniFile ini(profilOsoby);
    ini.WriteInteger(drukarka.Device, kluczGornego, marginesy.GornyMargines);
    ini.WriteInteger(drukarka.Device, kluczDolnego, marginesy.DolnyMargines);
}

} // namespace

QString tPamiecUstawien::WybranaDrukarka() const {
    return Plik.isEmpty() ? QString() : TIniFile(Plik).ReadString(Sekcja, kluczDrukarki);
}

void tPamiecUstawien::ZapiszWybranaDrukarke() const {
    if (Plik.isEmpty())
        return;
    TIniFile ini(Plik);
    ini.WriteString(Sekcja, kluczDrukarki, Drukarka.Device);
    ini.WriteString(Sekcja, kluczPortu, Drukarka.Port);
}

tUstawieniaWydruku tPamiecUstawien::Wczytaj(const QList<QColor>& koloryFormularza) const {
    // Margins are read before the check of Plik because they come from another file. The form's
    // colours are the starting values, and the loop below relies on Kolory being as long as
    // koloryFormularza.
    tUstawieniaWydruku ustawienia{.Marginesy = WczytajMarginesy(Drukarka), .Kolory = koloryFormularza};
    if (Plik.isEmpty())
        return ustawienia;

    const tKluczeFormularza klucze(*this);
    ustawienia.Sterownik =
        tOpcjeSterownika::fromInt(klucze.Ini.ReadInteger(klucze.Sekcja, kluczSterownika, ustawienia.Sterownik.toInt()));
    // Stored bits may hold no size mode or several. With an empty previous set the first in the
    // order original, fitted, scaled is kept, and a stored 0 gives the default set.
    ustawienia.Parametry =
        UzgodnijParametry(TParamWydruku::fromInt(klucze.Liczba("param", ustawienia.Parametry.toInt())), {});
    ustawienia.Skala = graniceSkali.Ogranicz(klucze.Liczba("skala", ustawienia.Skala));
    ustawienia.IlKopii = graniceKopii.Ogranicz(klucze.Liczba("IlKopii", ustawienia.IlKopii));
    for (qsizetype i = 0; i < koloryFormularza.size(); ++i)
        ustawienia.Kolory[i] = KolorZLiczby(klucze.Liczba(NazwaKoloru(i), LiczbaKoloru(koloryFormularza[i])));
    return ustawienia;
}

void tPamiecUstawien::Zapisz(const tUstawieniaWydruku& ustawienia, const QList<QColor>& koloryFormularza) const {
    ZapiszMarginesy(Drukarka, ustawienia.Marginesy);
    if (Plik.isEmpty())
        return;

    tKluczeFormularza klucze(*this);
    klucze.Ini.WriteInteger(klucze.Sekcja, kluczSterownika, ustawienia.Sterownik.toInt());
    klucze.ZapiszLiczbe("param", ustawienia.Parametry.toInt());
    klucze.ZapiszLiczbe("skala", ustawienia.Skala);
    klucze.ZapiszLiczbe("IlKopii", ustawienia.IlKopii);
    for (qsizetype i = 0; i < ustawienia.Kolory.size(); ++i) {
        // A colour equal to the form's own is not stored, so a later change of colour in the form
        // still shows. value(i) gives an invalid colour beyond the end of the list, where indexing
        // would not be allowed.
        if (ustawienia.Kolory[i] == koloryFormularza.value(i))
            klucze.Usun(NazwaKoloru(i));
        else
            klucze.ZapiszLiczbe(NazwaKoloru(i), LiczbaKoloru(ustawienia.Kolory[i]));
    }
}

tKorektaStrony tPamiecUstawien::WczytajKorekte(const tUstawieniaWydruku& ustawienia, int strona) const {
    if (Plik.isEmpty())
        return {};

    const tKluczeFormularza klucze(*this, StronaKluczy(ustawienia, strona));
    tKorektaStrony korekta{klucze.Punkt("przesX", "przesY", granicePrzesuniecia),
                           klucze.Punkt("przes2_x", "przes2_y", granicePrzesunieciaDrugiej), klucze.Procent("skalaX"),
                           klucze.Procent("skalaY")};
    // The orientation is read only when the settings give each page its own; otherwise Poziomo
    // stays empty. A stored 0 gives false, a 1 gives true, and a missing key leaves it empty too.
    const int orientacja = ustawienia.OrientacjaOsobno() ? klucze.Liczba("orient", brakOrientacji) : brakOrientacji;
    if (orientacja != brakOrientacji)
        korekta.Poziomo = orientacja != 0;
    return korekta;
}

void tPamiecUstawien::ZapiszKorekte(const tUstawieniaWydruku& ustawienia, int strona,
                                    const tKorektaStrony& korekta) const {
    if (Plik.isEmpty())
        return;

    // The settings passed here must agree with those later given to WczytajKorekte on
    // pwKazdaStronaOsobno, or the correction is looked for under other keys.
    tKluczeFormularza klucze(*this, StronaKluczy(ustawienia, strona));
    klucze.ZapiszLiczbe("przesX", korekta.Przesuniecie.x());
    klucze.ZapiszLiczbe("przesY", korekta.Przesuniecie.y());
    klucze.ZapiszLiczbe("przes2_x", korekta.PrzesuniecieDrugiej.x());
    klucze.ZapiszLiczbe("przes2_y", korekta.PrzesuniecieDrugiej.y());
    klucze.ZapiszProcent("skalaX", korekta.SkalaX);
    klucze.ZapiszProcent("skalaY", korekta.SkalaY);
    // An empty Poziomo writes nothing and leaves an "orient" stored earlier as it is.
    if (ustawienia.OrientacjaOsobno() && korekta.Poziomo)
        klucze.ZapiszLiczbe("orient", *korekta.Poziomo ? 1 : 0);
}
