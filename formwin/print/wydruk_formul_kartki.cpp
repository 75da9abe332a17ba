// The half of TWydrukFormul that puts pages on paper: the preview and the job share all of it but the device.

#include "formwin/print/wydruk_formul.h"

#include "arvlib/controls/okna.h"
#include "formwin/print/okna/trwa_wydruk.h"
#include "platform/message_box.h"

#include <QPainter>
#include <QRegularExpression>

struct TWydrukFormul::tKartkaWydruku {
    bool Poziomo = false;
    tKartka Kartka;
    tZawartoscKartki Zawartosc;
    QTransform Polozenie;
};

namespace {

QString ProponowanyPlik(QString nazwaFormularza) {
    return nazwaFormularza.replace(QRegularExpression("[/\\\\]"), "-") + ".pdf";
}

} // namespace

TWydrukFormul::tKartkaWydruku TWydrukFormul::PrzygotujKartke(int strona) const {
    const bool wlasnaKorekta = strona != odStrony_ && Opcja(pwKazdaStronaOsobno);
    const tKorektaStrony korekta = wlasnaKorekta ? pamiec_.WczytajKorekte(ustawienia_, strona) : korekta_;
    const bool wybranoDlaTej = ustawienia_.OrientacjaOsobno() && strona == odStrony_;

    tKartkaWydruku kartka;
    kartka.Poziomo = korekta.Poziomo.value_or(Opcja(pwPoziomo) != (!wybranoDlaTej && strony_.Obrocona(strona)));
    kartka.Kartka = ZmierzKartke(Printer().Papier(kartka.Poziomo), ustawienia_.Marginesy);
    kartka.Zawartosc = strony_.Zawartosc(strona, Opcja(pwDwieStrony), korekta);
    kartka.Polozenie = UmiescNaKartce(kartka.Zawartosc, kartka.Kartka, ustawienia_, korekta);
    return kartka;
}

/// The painter measures the paper in tenths of a millimetre.
void TWydrukFormul::RysujStrone(QPainter& painter, const tKartkaWydruku& kartka, tFlagiDruku flagi) const {
    for (const tZawartoscKartki::Strona& strona : kartka.Zawartosc.Strony) {
        const QTransform polozenie = QTransform(kartka.Polozenie).translate(strona.Polozenie.x(), strona.Polozenie.y());
        painter.save();
        painter.setClipRect(kartka.Kartka.PoleDruku);
        painter.setTransform(polozenie, true);
        strony_.Maluj(painter, strona.Numer, polozenie.inverted().mapRect(kartka.Kartka.PoleDruku),
                      flagi.setFlag(tFlagaDruku::Obrot180, strona.Obrot), ustawienia_.Kolory);
        painter.restore();
    }
}

void TWydrukFormul::RysujPodglad(QPainter& painter, const QRectF& obszar) {
    if (!strony_)
        return;
    PrzelaczDrukarke();
    const tKartkaWydruku kartka = PrzygotujKartke(odStrony_);
    const QRectF papier(QPointF(), kartka.Kartka.Rozmiar);
    const double skala = qMin(obszar.width() / papier.width(), obszar.height() / papier.height());

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(obszar.center() - papier.center() * skala);
    painter.scale(skala, skala);
    painter.fillRect(papier, Qt::white);
    RysujStrone(painter, kartka, FlagiWarstw(ustawienia_) | strony_.FlagiWygladu() | tFlagaDruku::MaleTekstyKreska);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::red, 1 / skala, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(kartka.Kartka.PoleDruku);
    painter.restore();
}

QString TWydrukFormul::ZaMalaKartka() {
    if (!strony_ || !Opcja(pwDwieStrony) || Opcja(pwDopasujDoKartki))
        return {};
    PrzelaczDrukarke();
    const tPrzebiegi przebiegi = UlozPrzebiegi(odStrony_, doStrony_, ustawienia_.Parametry);
    for (const int arkusz : przebiegi.Pierwszy + przebiegi.Drugi) {
        const tKartkaWydruku kartka = PrzygotujKartke(arkusz);
        if (StronaPozaKartka(kartka.Zawartosc, kartka.Kartka, kartka.Polozenie))
            return QString("Dwie strony razem %1 nie zmieszczą się na tej kartce: potrzebna jest większa.")
                .arg(Opcja(pwWgSkali) ? "w tej skali" : "w oryginalnym rozmiarze");
    }
    return {};
}

bool TWydrukFormul::Drukuj(QWidget* rodzic) {
    if (LiczbaStron() == 0 || Printer().Printing())
        return false;
    if (const QString zaMala = ZaMalaKartka(); !zaMala.isEmpty()) {
        platform::ShowError(zaMala + "\n\nStrony można dopasować do kartki.");
        return false;
    }
    PrzelaczDrukarke();

    const OknoModalne<Tform_TrwaWydruk> postep(rodzic, [this] {
        strony_.PrzerwijRysowanie();
        Printer().Abort();
    });
    postep->UstawTekst(Tform_TrwaWydruk::Tekst::Drukarka, pamiec_.Drukarka.Device);
    postep->UstawTekst(Tform_TrwaWydruk::Tekst::Formularz, strony_.PelnaNazwa());
    postep->UstawTekst(Tform_TrwaWydruk::Tekst::Opis, OpisWydruku);

    const tPrzebiegi przebiegi = UlozPrzebiegi(odStrony_, doStrony_, ustawienia_.Parametry);
    const bool wydrukowano = WykonajWydruk(rodzic, OpisWydruku, ProponowanyPlik(strony_.PelnaNazwa()), [&] {
        Printer().SetCopies(Printer().RobiKopie() ? ustawienia_.IlKopii : 1);
        postep->PokazPostep();
        DrukujPrzebieg(przebiegi.Pierwszy, *postep);
        if (Opcja(pwNajpierwNiepar) && !Printer().Aborted() &&
            (przebiegi.Pierwszy.isEmpty() || postep->CzekajNaOdwrocenie()))
            DrukujPrzebieg(przebiegi.Drugi, *postep);
    });
    postep->Zakoncz();
    return wydrukowano;
}

void TWydrukFormul::DrukujPrzebieg(const QList<int>& strony, Tform_TrwaWydruk& postep) {
    for (const int strona : strony) {
        postep.UstawStrone(strona);
        if (!PrinterAbortProc())
            return;
        DrukujStrone(strona);
    }
    if (PrinterAbortProc())
        Printer().EndDoc();
}

void TWydrukFormul::DrukujStrone(int strona) {
    const tKartkaWydruku kartka = PrzygotujKartke(strona);
    const tFlagiDruku flagi = FlagiDrukarki(FlagiWarstw(ustawienia_) | strony_.FlagiWygladu(),
                                            Printer().Rozdzielczosc(), ustawienia_.Sterownik);
    Printer().SetPoziomo(kartka.Poziomo);
    for (int kopia = 0; kopia < (Printer().RobiKopie() ? 1 : ustawienia_.IlKopii); ++kopia)
        Printer().NewPage([this, kartka, flagi](QPainter& painter) { RysujStrone(painter, kartka, flagi); });
}
