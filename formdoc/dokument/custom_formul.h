#pragma once

#include "contract/procedura_pola.h"
#include "formdoc/dane/dane_formul.h"
#include "formdoc/dokument/lista_bledow.h"
#include "formdoc/modul/param_formul.h"
#include "formdoc/obliczenia/zlecenie_obliczen.h"

#include <QObject>
#include <QSet>

#include <memory>
#include <optional>

class TCustomFormul;
class TObliczenia;

inline constexpr char formatDatyFormularza[] = "yyyyMMdd";
inline constexpr int cyfryRoku = 4;

enum class tPlikPomocy { Strona = 1, Archiwum = 2 };

/// What stands behind a field's button; false when nothing does.
struct tProceduraZArgumentami {
    tProceduraPola* Procedura = nullptr;
    QString Argumenty;

    explicit operator bool() const { return Procedura != nullptr; }
};

/// One filled-in form: its values, the module that knows the form, and its messages.
/// Documents are made and freed through formularze.h. A pointer that is kept is a QPointer, or is checked with
/// JestFormularz before it is used.
class TCustomFormul : public QObject {
    Q_OBJECT

public:
    virtual ~TCustomFormul();
    Q_DISABLE_COPY_MOVE(TCustomFormul)

    // ---- The document and its module (custom_formul.cpp) ----

    /// Loads the module and learns the form from it. With `cichy` a missing file leaves TekstBledu empty.
    virtual void Inicjuj(const QString& nazwa, int numer, bool cichy);
    /// The file of the form's settings; it must be named before Inicjuj.
    void UstawIniFileName(const QString& plik) { paramFormul_->IniFileName = plik; }
    bool ModulZaladowany() const { return static_cast<bool>(Modul()); }

    tDaneFormul& Dane() const { return *dane_; }
    TParamFormul& DajParamFormul() const { return *paramFormul_; }
    const TModulFormularza& Modul() const { return paramFormul_->Modul(); }

    QString DajWartosc(TNrPola klucz) const { return dane_->DajWartosc(klucz); }
    /// Removes the field's formula and calculates nothing; what a person types goes through zatwierdzanie.h.
    bool UstawWartosc(TNrPola klucz, const QString& tekst) { return dane_->UstawWartosc(klucz, tekst); }
    void WyczyscWartosci();

    bool UzywaSkaliPodatkowej() const { return Modul().UzywaSkaliPodatkowej(); }
    bool UzywaStawekZUS() const { return Modul().UzywaStawekZUS(); }
    bool CzcionkiStale() const { return Modul().CzcionkiStale(); }
    bool PomocniczeCzesci() const { return Modul().MaCzesciPomocnicze(); }
    bool PustePrzekreslane() const { return Modul().PrzekreslaPustePola(); }
    bool IndywidualnaSkala() const { return Modul().MaIndywidualnaSkale(); }
    bool MaPlansze() const { return Modul().MaPlansze(); }
    bool WersjaTestowa() const;

    /// What the form itself says, else the working date.
    int DajRok() const;
    int DajMiesiac() const;
    /// yyyymmdd
    QString DajDateFormularza() const;
    int RokFormularza() const;

    QString OpisZModulu() const;
    QString DajOpis() const { return opis_.isEmpty() ? OpisZModulu() : opis_; }
    /// The description that it was given; empty when it has none.
    const QString& WlasnyOpis() const { return opis_; }
    void UstawOpis(const QString& opis) { opis_ = opis; }
    QString DajAlias() const { return dane_->Alias; }
    void UstawAlias(const QString& alias) { dane_->Alias = alias; }
    /// The annexes that the form can have, as lines a_<alias>=<form> and opis_<alias>=<description>.
    QStringList DajListeAliasow() const { return Modul().Aliasy(Blok()); }
    /// The form's dependency lines (formdoc/zestaw/zaleznosci.h).
    QStringList DajListeZaleznosci() const { return Modul().Zaleznosci(Blok()); }

    /// Not 0 for an annex of a set.
    int Ukryty() const { return ukryty_; }
    void UstawUkryty(bool ukryty) { ukryty_ = ukryty ? 1 : 0; }
    /// The number as a saved document keeps it.
    void PrzywrocUkryty(int numer) { ukryty_ = numer; }
    bool BylWydruk() const { return bylWydruk_; }
    /// A first print is a change worth saving.
    void UstawBylWydruk(bool byl);
    /// Whether the printing mark is all that changed since the last save or read.
    bool ZmienionyTylkoWydruk() const;

    // ---- Fields (custom_formul_pola.cpp) ----

    tTypPola DajTypPola(quint16 pole) const;
    tTypIFormatPola DajTypIFormatPola(quint16 pole) const;
    QString DajFormatDaty(quint16 pole) const;
    /// A copy lies where its main field does. Pages are counted through all sheets; box 0 means any.
    tPolozeniePola DajPolozeniePola(TNrPola klucz, int kratka = 0) const;
    tProstokatPola ProstokatPola(TNrPola klucz, int kratka = 0) const;
    tMiejscePola PoleWPunkcie(QPoint punkt, int strona) const;
    /// Page 0 means whichever page describes the field.
    QStringList DajOpisPola(quint16 pole, int kratka = 0, int strona = 0) const;
    QStringList DajListeWyboru(quint16 pole) const;

    QStringList DajNazwyTekstowPomocniczych() const { return Modul().GrupyTekstow(); }
    QStringList DajTekstyPomocnicze(const QString& grupa) const { return Modul().TekstyGrupy(grupa); }
    /// The name of the field's dictionary, if it has one.
    QString DajTekstPomocniczy(quint16 pole) const { return tekstyPomocnicze_.value(QString::number(pole)); }

    QString NazwaPola(TNrPola klucz) const { return dane_->NazwaPola(klucz); }
    TNrPola IdPolaZNazwy(const QString& nazwa, bool takzeNumer) const { return dane_->IdPolaZNazwy(nazwa, takzeNumer); }
    QList<TNrPola> DajKopiePola(TNrPola klucz) const;
    /// Field 0 for a field that is no copy.
    TNrPola PoleGlowne(TNrPola klucz) const;
    /// The field in whose box this one is edited: the main field of a copy, else itself.
    TNrPola PoleNaStronie(TNrPola klucz) const;
    /// All copies of the main field of a copy; empty for a field that is no copy.
    QList<TNrPola> PoleGlowneIKopie(TNrPola klucz) const { return DajKopiePola(PoleGlowne(klucz)); }

    /// The module gave this field a result in the last check.
    bool PoleObliczone(TNrPola klucz) const;
    bool PoleZablokowane(TNrPola klucz) const { return PolaZablokowane.contains(klucz); }

    bool MaPomoc() const { return !paramFormul_->MapaPomocy().isEmpty(); }
    QString NazwaPlikuPomocy(tPlikPomocy rodzaj) const;
    QString StronaIndeksuPomocy() const;
    QString TematPomocyPola(quint16 pole, int kratka = 0) const;

    tProceduraZArgumentami DajProcedurePola(quint16 pole) const;
    /// Calls the field's procedure, if it has one, and recalculates when that changed the field.
    /// The procedure's text commands go to `polecenia`.
    void WykonajProcedurePola(TNrPola klucz, tMetodaPolecen polecenia);

    /// Asks the module again; it may say so during a calculation.
    void WczytajKolejnoscPol();
    void WczytajAtrybuty();

    // ---- Moving between fields (custom_formul_nawigacja.cpp); field or box 0 when there is none ----

    TNrPola NastepnePole(TNrPola klucz, bool pomijajObliczone) const;
    TNrPola PoprzedniePole(TNrPola klucz, bool pomijajObliczone) const;
    int NastepnaKratka(TNrPola klucz, int kratka) const;
    int PoprzedniaKratka(TNrPola klucz, int kratka) const;

    // ---- Calculation (custom_formul_obliczenia.cpp) ----
    // Each of these leaves the values, second texts and messages of the whole set up to date, and answers
    // whether a value of this document changed. An amount typed over a calculated one stays, with a message,
    // until the calculated amount itself changes.

    bool Oblicz(const tZlecenieObliczen& zlecenie);
    /// From a field to the end. With `trybZakresu` all their values are first put into their display form.
    bool ObliczZakres(TNrPola zmienione, TNrPola od, bool trybZakresu);
    /// After one field was edited.
    bool PrzeliczPoZmianie(TNrPola zmienione);
    /// After many were, none of them before `od`.
    bool PrzeliczPoZmianieZakresu(TNrPola zmienione, TNrPola od);
    /// Formats and calculates every field.
    bool ObliczCaly();
    /// The same, but what was typed over calculated values gives way.
    bool ObliczOdNowa();
    /// Changes no value.
    void SprawdzCaly();
    /// Also reports what a finished document must not lack, from now on until UstawFlageDokumentu(false).
    void SprawdzPrzedWydrukiem();
    /// Once per document: calculated in full, a saved one too.
    void ObliczPrzyOtwarciu();
    bool ObliczonyPrzyOtwarciu() const { return obliczonyPrzyOtwarciu_; }

    /// Only formats the fields that lines of a text export name.
    void ObliczWzory(const QStringList& linie);
    /// Only renews the second texts of a range; true when one changed.
    bool Kontroluj(TNrPola od, TNrPola doPola, TNrPola zmienione);
    bool KontrolujCaly(TNrPola zmienione) { return Kontroluj(calyFormularz, calyFormularz, zmienione); }
    /// Replaces the messages by those of this field and answers their number.
    int SprawdzPole(TNrPola klucz);

    bool FlagaDokumentu() const { return flagaDokumentu_; }
    void UstawFlageDokumentu(bool flaga);
    /// Above 0 while a calculation is under way.
    int Zagniezdzenie() const;
    /// For the set.
    TObliczenia& Obliczenia() const { return *obliczenia_; }

    /// The tax tables, as the key=value lines that the module gets.
    const QStringList& SkalaPodatkowa() const { return skalaPodatkowa_; }
    const QStringList& StawkiZUS() const { return stawkiZUS_; }
    void UstawSkalePodatkowa(const QStringList& linie) { skalaPodatkowa_ = linie; }
    void UstawStawkiZUS(const QStringList& linie) { stawkiZUS_ = linie; }
    /// Brings them up to date.
    virtual void PrzedObliczeniem() {}

    void PowiadomOBledach() { emit ZmianaKomunikatow(*this, !Komunikaty.isEmpty()); }
    void PowiadomOObliczeniu() { emit Obliczenie(*this); }

    // ---- Where it is saved (formdoc/zapis/ reads and writes it) ----

    /// The folder of its base.
    QString DajKatalog() const { return katalog_; }
    void UstawKatalog(const QString& katalog) { katalog_ = katalog; }

    // ---- Plain state ----

    QString NazwaFormularza; ///< the module's name, such as "F_PIT37"
    int NumerFormularza = 0; ///< among the live documents of this form
    quint32 Numer = 0;       ///< unique in this run
    QString KluczFormularza; ///< its section in the base
    QString TekstBledu;      ///< why the module was not loaded
    QString NieczytelnyPlik;
    QString CzasZapisu;     ///< yyyymmddhhmmss
    QString DataFormularza; ///< yyyymmdd; empty until it is saved

    bool ZBazy = false; ///< it has a saved copy
    bool Edycja = true;
    bool Zatwierdzony = false;
    bool ZamknijBezPytania = false;
    bool ObliczeniaWstrzymane = false;
    int NrPPrac = 0;
    int NrPKontr = 0;
    int Uzycia = 0; ///< see UzywajFormularza

    quint16 OstatniePole = ostatniePoleFormularza;
    quint16 MaxPole = ostatniePoleFormularza;
    quint16 MaxPoleObliczen = ostatniePoleFormularza;
    quint16 MaxPoleNawigacji = ostatniePoleFormularza;

    TListaBledow Komunikaty;
    QSet<TNrPola> PolaZablokowane; ///< no calculation changes these

signals:
    /// A calculation ended.
    void Obliczenie(TCustomFormul& formularz);
    /// The messages were renewed; `saKomunikaty` when there are any.
    void ZmianaKomunikatow(TCustomFormul& formularz, bool saKomunikaty);

protected:
    TCustomFormul();

private:
    platform::LoadError UstawFormularz(const QString& nazwa, int numer);
    void PoznajFormularz();
    void WczytajNazwyPol();
    platform::Handle Blok() const { return dane_->DajBlokDanych(); }

    std::unique_ptr<tDaneFormul> dane_;
    std::unique_ptr<TParamFormul> paramFormul_;
    std::unique_ptr<TObliczenia> obliczenia_;

    QString opis_;
    QString katalog_;
    QStringList skalaPodatkowa_;
    QStringList stawkiZUS_;
    int ukryty_ = 0;
    bool bylWydruk_ = false;
    std::optional<quint64> zmianyPrzyWydruku_; ///< the store's count of changes when an unchanged one was printed
    bool flagaDokumentu_ = false;
    bool obliczonyPrzyOtwarciu_ = false;
    QList<quint16> kolejnoscPol_;
    QHash<QString, QString> tekstyPomocnicze_;
};
