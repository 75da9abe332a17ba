// The half of TWydrukFormul that puts pages on paper: the preview and the job share all of it but the device.

#include "formwin/print/wydruk_formul.h"

#include "arvlib/controls/okna.h"
#include "formwin/print/okna/trwa_wydruk.h"
#include "platform/message_box.h"

#include <QPainter>
#include <QRegularExpression>

// One sheet ready to be drawn: its orientation, the measured paper, the pages on it and the
// transform from their common units to the paper's. PrzygotujKartke fills it for the preview, the
// question and the job alike, so all three judge the same placement.
struct TWydrukFormul::tKartkaWydruku {
    bool Poziomo = false;
    tKartka Kartka;
    tZawartoscKartki Zawartosc;
    QTransform Polozenie;
};

namespace {

/// Across the sheet's top, in the preview's own letters.
void RysujUwage(QPainter& painter, const QRectF& kartka) {
    // The text is measured first, because the box takes its height from it: a text 30 high gets a
    // box of 38, with the gap above and below.
    constexpr int odstep = 4;
    const QRectF pole = kartka - (QMarginsF() + odstep);
    const int flagi = Qt::AlignCenter | Qt::TextWordWrap;
    const QString uwaga = "Strony nie zmieszczą się całe w polu wydruku. Przed drukowaniem program zapyta, co zrobić.";
    const QRectF tekst = painter.boundingRect(pole, flagi, uwaga);
    const QRectF tlo(pole.left(), pole.top(), pole.width(), tekst.height() + 2 * odstep);
    painter.fillRect(tlo, QColor(255, 255, 200));
    painter.setPen(Qt::red);
    painter.drawRect(tlo);
    painter.drawText(tlo, flagi, uwaga);
}

// A slash in the form's name would be read as a folder, so "A/B" is proposed as "A-B.pdf".
QString ProponowanyPlik(QString nazwaFormularza) {
    return nazwaFormularza.replace(QRegularExpression("[/\\\\]"), "-") + ".pdf";
}

} // namespace

TWydrukFormul::tKartkaWydruku TWydrukFormul::PrzygotujKartke(int strona, tUlozenie ulozenie) const {
    // The correction of the range's first page is the one held in korekta_. With a range of 3 to 5
    // and a correction for each page, sheets 4 and 5 read theirs from the store; without that
    // option korekta_ serves all three.
    const bool wlasnaKorekta = strona != odStrony_ && Opcja(pwKazdaStronaOsobno);
    const tKorektaStrony korekta = wlasnaKorekta ? pamiec_.WczytajKorekte(ustawienia_, strona) : korekta_;
    const bool wybranoDlaTej = ustawienia_.OrientacjaOsobno() && strona == odStrony_;
    tUstawieniaWydruku ustawienia = ustawienia_;
    // The fitting goes into a local copy, so it ends with this sheet and ustawienia_ keeps what
    // the person set.
    if (ulozenie == tUlozenie::Dopasowane)
        ustawienia.Parametry =
            UzgodnijParametry(ustawienia.Parametry | pwDopasujDoKartki | pwZachowajProp, ustawienia.Parametry);

    tKartkaWydruku kartka;
    // An orientation in the correction wins. Otherwise a turned page reverses the option: with
    // portrait set it lies on landscape paper, with landscape set on portrait. For the first page,
    // when orientation is kept separately, the option is taken as it stands and the turn is not
    // counted.
    kartka.Poziomo = korekta.Poziomo.value_or(Opcja(pwPoziomo) != (!wybranoDlaTej && strony_.Obrocona(strona)));
    if (ulozenie == tUlozenie::Dopasowane && Opcja(pwDwieStrony))
        kartka.Poziomo = true;
    // The orientation must be final by now, since the paper is measured for it and the placement
    // is computed from that measure.
    kartka.Kartka = ZmierzKartke(Printer().Papier(kartka.Poziomo), ustawienia.Marginesy, Printer().Device().JestPdf());
    kartka.Zawartosc = strony_.Zawartosc(strona, Opcja(pwDwieStrony), korekta);
    kartka.Polozenie = UmiescNaKartce(kartka.Zawartosc, kartka.Kartka, ustawienia, korekta);
    // Where no shift is found, the sheet keeps the placement it had.
    if (ulozenie == tUlozenie::Przesuniete)
        kartka.Polozenie =
            PrzesunNaKartke(kartka.Zawartosc, kartka.Kartka, kartka.Polozenie).value_or(kartka.Polozenie);
    return kartka;
}

/// The painter measures the paper in tenths of a millimetre.
void TWydrukFormul::RysujStrone(QPainter& painter, const tKartkaWydruku& kartka, tFlagiDruku flagi) const {
    for (const tZawartoscKartki::Strona& strona : kartka.Zawartosc.Strony) {
        // The page's offset within the sheet applies before the sheet's own transform, so it is
        // scaled too: at a scale of 0.5 a page offset by 2000 units moves by 1000 on paper.
        const QTransform polozenie = QTransform(kartka.Polozenie).translate(strona.Polozenie.x(), strona.Polozenie.y());
        painter.save();
        // The clip is set before the transform because the printable area is in paper units; set
        // after it, the area would be moved and scaled with the page.
        painter.setClipRect(kartka.Kartka.PoleDruku);
        // Combining keeps the scale that the caller has already given the painter, for the window
        // or for the device.
        painter.setTransform(polozenie, true);
        // The area to draw is given in the page's units, hence the inverse. setFlag changes flagi
        // itself, but each page sets or clears the bit anew, so a turned page does not turn the
        // next one.
        strony_.Maluj(painter, strona.Numer, polozenie.inverted().mapRect(kartka.Kartka.PoleDruku),
                      flagi.setFlag(tFlagaDruku::Obrot180, strona.Obrot), ustawienia_.Kolory);
        painter.restore();
    }
}

void TWydrukFormul::RysujPodglad(QPainter& painter, const QRectF& obszar) {
    if (!strony_)
        return;
    // Must come before PrzygotujKartke, which measures the paper of whichever printer is current.
    PrzelaczDrukarke();
    const tKartkaWydruku kartka = PrzygotujKartke(odStrony_);
    const QRectF papier(QPointF(), kartka.Kartka.Rozmiar);
    // The smaller ratio lets both sides fit. A sheet of 2100 by 2970 in an area of 420 by 297 gets
    // 0.1, becomes 210 by 297 and is centred 105 from the left.
    const double skala = qMin(obszar.width() / papier.width(), obszar.height() / papier.height());

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(obszar.center() - papier.center() * skala);
    painter.scale(skala, skala);
    painter.fillRect(papier, Qt::white);
    RysujStrone(painter, kartka, FlagiWarstw(ustawienia_) | strony_.FlagiWygladu() | tFlagaDruku::MaleTekstyKreska);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The pen is scaled with everything else, so this width comes out as one unit of the area at
    // any scale.
    painter.setPen(QPen(Qt::red, 1 / skala, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(kartka.Kartka.PoleDruku);
    painter.restore();

    // Drawn after the restore, so that the letters keep their size however small the sheet is; its
    // rectangle is therefore worked out again in the area's coordinates.
    if (StronaPozaKartka(kartka.Zawartosc, kartka.Kartka, kartka.Polozenie))
        RysujUwage(painter, QRectF(obszar.center() - papier.center() * skala, papier.size() * skala));
}

// The question and the job both take their sheets from here, so what was asked about is what gets
// printed. The right printer must be current, because the order depends on whether it is a PDF.
tPrzebiegi TWydrukFormul::Przebiegi() const {
    return UlozPrzebiegi(odStrony_, doStrony_, ustawienia_.Parametry, Printer().Device().JestPdf());
}

std::optional<tUlozenie> TWydrukFormul::ZapytajOUlozenie() {
    if (!strony_)
        return tUlozenie::JakUstawiono;
    PrzelaczDrukarke();
    bool poza = false;
    bool przesunac = true;
    const tPrzebiegi przebiegi = Przebiegi();
    // Both passes are tried as set. Shifting is offered only if it helps every sheet that sticks
    // out: if sheets 1 and 2 do and only 1 can be shifted, the question is about fitting instead.
    for (const int arkusz : przebiegi.Pierwszy + przebiegi.Drugi) {
        const tKartkaWydruku kartka = PrzygotujKartke(arkusz);
        if (StronaPozaKartka(kartka.Zawartosc, kartka.Kartka, kartka.Polozenie)) {
            poza = true;
            przesunac = przesunac && PrzesunNaKartke(kartka.Zawartosc, kartka.Kartka, kartka.Polozenie);
        }
    }
    if (!poza)
        return tUlozenie::JakUstawiono;

    const bool dwie = Opcja(pwDwieStrony);
    const QString rozmiar = Opcja(pwWgSkali) ? "w tej skali" : "w oryginalnym rozmiarze";
    QString pytanie;
    if (przesunac) {
        pytanie = "Część formularza wyjdzie poza pole wydruku i zostanie obcięta.\n\n"
                  "Czy przesunąć strony tak, aby zmieściły się całe ?\n\n"
                  "Tak: strony zostaną przesunięte tylko na tym wydruku.\n";
    } else {
        pytanie = (dwie ? QString("Dwie strony razem %1 nie zmieszczą się na tej kartce: potrzebna jest większa.")
                        : QString("Strony %1 nie zmieszczą się w polu wydruku i zostaną obcięte."))
                      .arg(rozmiar) +
                  "\n\nCzy dopasować strony do kartki ?\n\n"
                  "Tak: strony zostaną zmniejszone z zachowaniem proporcji" +
                  (dwie ? ", na kartce ułożonej poziomo" : "") + ", tylko na tym wydruku.\n";
    }
    pytanie += "Nie: strony zostaną wydrukowane bez zmian, z obciętymi brzegami.";
    // Yes means whichever remedy the text above has offered, so this choice must follow the same
    // przesunac. Cancelling gives an empty result, which differs from No: No prints the pages as
    // they are.
    switch (platform::ShowMessage({pytanie, platform::MessageKind::Question, platform::MessageButtons::YesNoCancel})) {
    case platform::Answer::Yes: return przesunac ? tUlozenie::Przesuniete : tUlozenie::Dopasowane;
    case platform::Answer::No: return tUlozenie::JakUstawiono;
    default: return std::nullopt;
    }
}

tWynikWydruku TWydrukFormul::Drukuj(QWidget* rodzic, tUlozenie ulozenie) {
    // Checked before the printer is switched, so that a job already running is not turned to
    // another printer.
    if (LiczbaStron() == 0 || Printer().Printing())
        return tWynikWydruku::Nieudany;
    PrzelaczDrukarke();

    const OknoModalne<Tform_TrwaWydruk> postep(rodzic, [this] {
        strony_.PrzerwijRysowanie();
        Printer().Abort();
    });
    postep->UstawTekst(Tform_TrwaWydruk::Tekst::Drukarka, pamiec_.Drukarka.Device);
    postep->UstawTekst(Tform_TrwaWydruk::Tekst::Formularz, strony_.PelnaNazwa());
    postep->UstawTekst(Tform_TrwaWydruk::Tekst::Opis, OpisWydruku);

    const tPrzebiegi przebiegi = Przebiegi();
    const tWynikWydruku wynik = WykonajWydruk(rodzic, OpisWydruku, ProponowanyPlik(strony_.PelnaNazwa()), [&] {
        // Copies are made in one place only. For 3 copies a printer that can repeat gets the
        // number 3 and each sheet once; any other gets 1, and DrukujStrone adds each sheet three
        // times.
        Printer().SetCopies(Printer().RobiKopie() ? ustawienia_.IlKopii : 1);
        postep->PokazPostep();
        DrukujPrzebieg(przebiegi.Pierwszy, ulozenie, *postep);
        // The second pass waits for the person to turn the paper, but not when the first pass had
        // no sheets, since then there is nothing to turn.
        if (!przebiegi.Drugi.isEmpty() && !Printer().Aborted() &&
            (przebiegi.Pierwszy.isEmpty() || postep->CzekajNaOdwrocenie()))
            DrukujPrzebieg(przebiegi.Drugi, ulozenie, *postep);
    });
    postep->Zakoncz();
    return wynik;
}

void TWydrukFormul::DrukujPrzebieg(const QList<int>& strony, tUlozenie ulozenie, Tform_TrwaWydruk& postep) {
    for (const int strona : strony) {
        postep.UstawStrone(strona);
        // Asked before each sheet and once more after the last, so a print-out broken off during
        // the last sheet does not reach EndDoc.
        if (!PrinterAbortProc())
            return;
        DrukujStrone(strona, ulozenie);
    }
    if (PrinterAbortProc())
        Printer().EndDoc();
}

void TWydrukFormul::DrukujStrone(int strona, tUlozenie ulozenie) {
    const tKartkaWydruku kartka = PrzygotujKartke(strona, ulozenie);
    const tFlagiDruku flagi = FlagiDrukarki(FlagiWarstw(ustawienia_) | strony_.FlagiWygladu(),
                                            Printer().Rozdzielczosc(), ustawienia_.Sterownik);
    // Set before NewPage, so that the sheet is added with its own orientation.
    Printer().SetPoziomo(kartka.Poziomo);
    for (int kopia = 0; kopia < (Printer().RobiKopie() ? 1 : ustawienia_.IlKopii); ++kopia)
        Printer().NewPage([this, kartka, flagi](QPainter& painter) { RysujStrone(painter, kartka, flagi); });
}
