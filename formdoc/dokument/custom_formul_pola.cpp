// What a document answers about its fields.

#include "formdoc/dokument/custom_formul.h"

#include "formdoc/dane/wywolania.h"
#include "formdoc/obliczenia/obliczenia.h"
#include "formdoc/program/listy_procedur.h"

#include <QFileInfo>

namespace {

constexpr char domyslnyFormatDaty[] = "dd-mm-yyyy";

constexpr char kluczPlikuPomocy[] = "npl";
constexpr char kluczIndeksuPomocy[] = "index";
constexpr char kluczTematuDomyslnego[] = "zakdom";
constexpr char rozszerzenieStrony[] = ".HTM";
constexpr char rozszerzenieArchiwum[] = ".HTA";

} // namespace

tTypPola TCustomFormul::DajTypPola(quint16 pole) const {
    const std::optional<tTypIFormatPola> typ = Modul().TypPola(pole, Blok());
    return typ && typ->Typ != tTypPola::Tekst ? typ->Typ : Modul().PolozeniePola(pole, 0).Typ;
}

tTypIFormatPola TCustomFormul::DajTypIFormatPola(quint16 pole) const {
    return pole == 0 ? tTypIFormatPola() : Modul().TypPola(pole, Blok()).value_or(tTypIFormatPola());
}

QString TCustomFormul::DajFormatDaty(quint16 pole) const {
    const QString format = Modul().FormatDaty(pole);
    return format.isEmpty() ? domyslnyFormatDaty : format;
}

tPolozeniePola TCustomFormul::DajPolozeniePola(TNrPola klucz, int kratka) const {
    if (klucz.Pole == 0 || !dane_->DajStronice(klucz.Stronica))
        return {};
    tPolozeniePola polozenie = Modul().PolozeniePola(PoleNaStronie(klucz).Pole, kratka);
    if (polozenie.Strona != 0)
        polozenie.Strona += klucz.Stronica * paramFormul_->StronNaStronice();
    return polozenie;
}

tProstokatPola TCustomFormul::ProstokatPola(TNrPola klucz, int kratka) const {
    return klucz.Pole == 0 ? tProstokatPola() : Modul().ProstokatPola(PoleNaStronie(klucz).Pole, kratka);
}

tMiejscePola TCustomFormul::PoleWPunkcie(QPoint punkt, int strona) const {
    tMiejscePola miejsce = Modul().PoleWPunkcie(punkt, paramFormul_->OblNrStronyWStronicy(strona));
    miejsce.Klucz = IdPola(miejsce.Klucz.Pole, paramFormul_->OblNrStronicy(strona));
    return miejsce;
}

QStringList TCustomFormul::DajOpisPola(quint16 pole, int kratka, int strona) const {
    if (const QString opis = dane_->Nazwy.Opis(pole); !opis.isEmpty())
        return opis.split('\n');
    if (strona != 0)
        return Modul().OpisPola(pole, kratka, paramFormul_->OblNrStronyWStronicy(strona));

    QStringList opis;
    for (int kolejna = 1; kolejna <= paramFormul_->StronNaStronice() && opis.isEmpty(); ++kolejna)
        opis = Modul().OpisPola(pole, kratka, kolejna);
    return opis;
}

QStringList TCustomFormul::DajListeWyboru(quint16 pole) const {
    return Modul().ListaWyboru(Blok(), pole);
}

QList<TNrPola> TCustomFormul::DajKopiePola(TNrPola klucz) const {
    QList<TNrPola> kopie;
    for (const quint16 kopia : dane_->Nazwy.Kopie(klucz.Pole))
        kopie << IdPola(kopia, klucz.Stronica);
    return kopie;
}

TNrPola TCustomFormul::PoleGlowne(TNrPola klucz) const {
    return IdPola(dane_->Nazwy.PoleGlowne(klucz.Pole), klucz.Stronica);
}

TNrPola TCustomFormul::PoleNaStronie(TNrPola klucz) const {
    const TNrPola glowne = PoleGlowne(klucz);
    return glowne.Pole != 0 ? glowne : klucz;
}

bool TCustomFormul::PoleObliczone(TNrPola klucz) const {
    return obliczenia_->PoleObliczone(klucz);
}

QString TCustomFormul::NazwaPlikuPomocy(tPlikPomocy rodzaj) const {
    const QString plik = paramFormul_->MapaPomocy().value(kluczPlikuPomocy, paramFormul_->NazwaZbioruDLL);
    return QFileInfo(plik).completeBaseName() +
           (rodzaj == tPlikPomocy::Strona ? rozszerzenieStrony : rozszerzenieArchiwum);
}

QString TCustomFormul::StronaIndeksuPomocy() const {
    return paramFormul_->MapaPomocy().value(kluczIndeksuPomocy, "index.htm");
}

QString TCustomFormul::TematPomocyPola(quint16 pole, int kratka) const {
    const QHash<QString, QString>& mapa = paramFormul_->MapaPomocy();
    QString temat = mapa.value(QString::number(pole), mapa.value(kluczTematuDomyslnego));
    if (kratka != 0)
        temat = mapa.value(QString("%1_%2").arg(pole).arg(kratka), temat);

    temat = temat.toUpper();
    if (temat.isEmpty() || temat.contains(rozszerzenieStrony))
        return temat;
    return NazwaPlikuPomocy(tPlikPomocy::Strona) + '#' + temat;
}

tProceduraZArgumentami TCustomFormul::DajProcedurePola(quint16 pole) const {
    const QString tekst = Modul().ProceduraPola(Blok(), pole);
    const QString nazwa = tekst.section(' ', 0, 0);
    if (nazwa.isEmpty())
        return {};
    auto* const wlasna = paramFormul_->Biblioteka().Find<tProceduraPola>(nazwa);
    return {wlasna ? wlasna : ProcPol().Znajdz(nazwa), tekst.section(' ', 1)};
}

void TCustomFormul::WykonajProcedurePola(TNrPola klucz, tMetodaPolecen polecenia) {
    const tProceduraZArgumentami procedura = DajProcedurePola(klucz.Pole);
    if (!procedura)
        return;
    // The procedure runs a dialog, and its code lies in this document's module.
    const TPodniesienie uzycie(Uzycia);
    const QString przed = DajWartosc(klucz);
    const QString* argumenty = procedura.Argumenty.isEmpty() ? nullptr : &procedura.Argumenty;
    procedura.Procedura({WywolajPolecenie, polecenia, klucz.Pole, argumenty});
    if (DajWartosc(klucz) != przed)
        PrzeliczPoZmianie(klucz);
}
