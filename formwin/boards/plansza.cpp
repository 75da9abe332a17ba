/*
 * Builds the widgets of a board from the description that is read from its stream. TBudowa walks
 * the description recursively: Wypelnij lays out the children of one container, and Utworz makes
 * each of them, trying field controls first, then simple controls, then containers, which call
 * Wypelnij again. Tab sets are joined to their notebooks in a second pass, when the whole tree
 * exists. Controls bound to a field are gathered in pola_ as they are made, which gives them the
 * order of the stream. An unknown class or a misplaced child throws EBladPlanszy.
 */
#include "formwin/boards/plansza.h"

#include "arvlib/controls/okna.h"
#include "contract/strumien_plansz.h"
#include "formwin/boards/kontrolki.h"
#include "formwin/boards/kontrolki_pol.h"
#include "formwin/boards/strumien.h"
#include "formwin/boards/uklad_planszy.h"

#include <QVBoxLayout>

/// Makes the controls that the stream names. Each has its parent from the start, so an error leaves nothing behind.
class Tform_planszeFormul_res::TBudowa {
public:
    TBudowa(Tform_planszeFormul_res& plansza, const tCzyWielowierszowe& czyWielowierszowe)
        : plansza_(plansza), czyWielowierszowe_(czyWielowierszowe) {}

    void Zbuduj(const tOpisKomponentu& korzen) {
        if (!Jest(korzen, klasaPlanszy))
            throw EBladPlanszy("not a board");
        Wypelnij(plansza_, korzen);
        // Only now, because a tab set may come before its notebook.
        for (const auto& [zakladki, opis] : zakladki_)
            Polacz(*zakladki, *opis);
    }

private:
    static bool Jest(const tOpisKomponentu& opis, const char* klasa) {
        return opis.Klasa.compare(klasa, Qt::CaseInsensitive) == 0;
    }

    // Aligned children become rows of a vertical box in stream order, and those without alignment
    // share one TUkladPlanszy, which takes its row where the first of them comes. So alTop, free,
    // free, alBottom gives three rows, the two free ones together in the middle. Spare height goes
    // to alClient and to the shared layout.
    void Wypelnij(QWidget& rodzic, const tOpisKomponentu& opis) {
        auto* pion = new QVBoxLayout(&rodzic);
        pion->setContentsMargins({});
        pion->setSpacing(0);
        TUkladPlanszy* miejsca = nullptr;
        for (const tOpisKomponentu& dziecko : opis.Dzieci) {
            QWidget* kontrolka = Utworz(rodzic, dziecko);
            // Polacz looks a notebook up by this name, so it has to be set before the second pass.
            kontrolka->setObjectName(dziecko.Nazwa);
            if (const QString przyleganie = dziecko.Tekst("Align"); !przyleganie.isEmpty() && przyleganie != "alNone") {
                pion->addWidget(kontrolka, przyleganie == "alClient" ? 1 : 0);
                continue;
            }
            if (!miejsca) {
                miejsca = new TUkladPlanszy;
                pion->addLayout(miejsca, 1);
            }
            miejsca->Dodaj(kontrolka, dziecko.Miejsce());
        }
    }

    QWidget* Utworz(QWidget& rodzic, const tOpisKomponentu& opis) {
        QWidget* kontrolka = Pole(opis);
        if (!kontrolka)
            kontrolka = Prosta(opis);
        if (!kontrolka)
            return Pojemnik(rodzic, opis);
        // The parent is set before the check for children: if that throws, the control is
        // destroyed with the board, whose constructor has failed.
        kontrolka->setParent(&rodzic);
        if (!opis.Dzieci.empty())
            throw EBladPlanszy("a control that cannot hold others");
        return kontrolka;
    }

    /// Null for a class of another kind, here and in Prosta.
    QWidget* Pole(const tOpisKomponentu& opis) {
        TKontrolkaPola* pole = nullptr;
        if (Jest(opis, "TEdit_f") && czyWielowierszowe_(opis.Liczba<quint16>("nrP")))
            pole = new TMemo_f(opis);
        else if (Jest(opis, "TEdit_f"))
            pole = new TEdit_f(opis);
        else if (Jest(opis, "TCheckBox_f"))
            pole = new TCheckBox_f(opis);
        else if (Jest(opis, "TRadioButton_f"))
            pole = new TRadioButton_f(opis);
        // A control with field number 0 is still shown, but stays out of pola_, so nothing binds
        // or refreshes it.
        if (pole && pole->Klucz().Pole != 0)
            plansza_.pola_.push_back(pole);
        return pole ? &pole->Kontrolka() : nullptr;
    }

    QWidget* Prosta(const tOpisKomponentu& opis) {
        if (Jest(opis, "TLabel_f"))
            return new TLabel_f(opis, plansza_.font());
        if (Jest(opis, "TBevel_f"))
            return new TBevel_f(opis);
        if (Jest(opis, "TButton_f"))
            return Przycisk<TButton_f>(opis.Tekst("Caption"), {});
        if (Jest(opis, "TBitBtn_f"))
            return Przycisk<TBitBtn_f>(opis.Tekst("Caption"), opis.Tekst("ZakladkaPomocy"));
        if (Jest(opis, "TSpeedButton_f"))
            return Przycisk<TSpeedButton_f>(opis.Tekst("Caption"), opis.Tekst("ZakladkaPomocy"));
        // The new tab set is returned for placing like any other control, and is also remembered
        // with its description for Polacz.
        if (Jest(opis, "TTabSet95_f"))
            return zakladki_.emplace_back(new TTabSet95_f, &opis).first;
        if (Jest(opis, "TTabSet_f"))
            return zakladki_.emplace_back(new TTabSet_f, &opis).first;
        return nullptr;
    }

    template <class T>
    QWidget* Przycisk(const QString& napis, const QString& tematPomocy) {
        auto* przycisk = new T;
        przycisk->setText(napis);
        // The lambda takes the board's address and not this, because the builder is gone long
        // before the first click.
        if (!tematPomocy.isEmpty())
            connect(przycisk, &T::clicked, &plansza_,
                    [plansza = &plansza_, tematPomocy] { emit plansza->Pomoc(tematPomocy); });
        return przycisk;
    }

    QWidget* Pojemnik(QWidget& rodzic, const tOpisKomponentu& opis) {
        if (Jest(opis, "TNotebook_f"))
            return Notes<TNotebook_f>(rodzic, opis);
        if (Jest(opis, "TTabbedNotebook_f"))
            return Notes<TTabbedNotebook_f>(rodzic, opis);
        if (Jest(opis, "TRadioGroup_f"))
            return new TRadioGroup_f(opis, &rodzic);
        if (Jest(opis, "TScrollBox_f")) {
            auto* przewijany = new TScrollBox_f(&rodzic);
            Wypelnij(*przewijany->widget(), opis);
            // Wypelnij has just set the margins to zero, so they can be given only after it.
            przewijany->widget()->layout()->setContentsMargins(TScrollBox_f::marginesy);
            return przewijany;
        }

        QWidget* pojemnik = nullptr;
        if (Jest(opis, "TGroupBox_f"))
            pojemnik = new TGroupBox_f(opis.Tekst("Caption"), &rodzic);
        else if (Jest(opis, "TPanel_f"))
            pojemnik = new TPanel_f(opis, &rodzic);
        else
            throw EBladPlanszy("an unknown class");
        Wypelnij(*pojemnik, opis);
        return pojemnik;
    }

    template <class T>
    QWidget* Notes(QWidget& rodzic, const tOpisKomponentu& opis) {
        auto* notes = new T(&rodzic);
        for (const tOpisKomponentu& opisStrony : opis.Dzieci) {
            if (!Jest(opisStrony, "TPage") && !Jest(opisStrony, "TTabPage"))
                throw EBladPlanszy("a notebook's child that is no page");
            auto* strona = new QWidget(notes);
            Wypelnij(*strona, opisStrony);
            notes->addTab(strona, opisStrony.Tekst("Caption"));
        }
        // The pages must exist first, since an index is chosen among those already added.
        notes->setCurrentIndex(opis.Liczba("InitPageIndex"));
        return notes;
    }

    // An empty Notebook property is allowed and leaves the tabs on their own. A name that leads to
    // no TNotebook_f, even if it is some other QStackedWidget, is an error.
    void Polacz(QTabBar& zakladki, const tOpisKomponentu& opis) const {
        TNotebook_f* notes = nullptr;
        if (const QString nazwa = opis.Tekst("Notebook"); !nazwa.isEmpty()) {
            notes = dynamic_cast<TNotebook_f*>(plansza_.findChild<QStackedWidget*>(nazwa));
            if (!notes)
                throw EBladPlanszy("a missing notebook");
        }
        zakladki.setExpanding(false);
        zakladki.setFocusPolicy(Qt::NoFocus);
        const QStringList wlasne = opis.Teksty("Tabs.Strings");
        // With a notebook, a TTabSet_f takes the page names even when it has captions of its own;
        // a TTabSet95_f takes them only when it has none. For pages 1, 2, 3 and own captions A, B,
        // the first shows 1, 2, 3 and the second A, B.
        for (const QString& nazwa : notes && (wlasne.isEmpty() || Jest(opis, "TTabSet_f")) ? notes->Strony : wlasne)
            zakladki.addTab(nazwa);

        if (notes) {
            // The two are matched before they are connected, so that filling the tabs does not
            // turn the notebook.
            zakladki.setCurrentIndex(notes->currentIndex());
            connect(notes, &QStackedWidget::currentChanged, &zakladki, &QTabBar::setCurrentIndex);
            connect(&zakladki, &QTabBar::currentChanged, notes, [plansza = &plansza_, notes](int strona) {
                // When the notebook was turned first, the tabs merely follow and the indices
                // already agree. Stopping here ends the circle of signals and keeps WybranoStrone
                // for turns that began at the tabs.
                if (strona == notes->currentIndex())
                    return;
                notes->setCurrentIndex(strona);
                if (const QWidget* widoczna = notes->currentWidget())
                    emit plansza->WybranoStrone(widoczna);
            });
        }
        // Done after connecting, so a given index turns the notebook too. The default of -1 is no
        // valid tab and QTabBar ignores it, which leaves the notebook's page in place.
        zakladki.setCurrentIndex(opis.Liczba<qint16>("InitTabIndex", -1));
    }

    Tform_planszeFormul_res& plansza_;
    const tCzyWielowierszowe& czyWielowierszowe_;
    // The pointers lead into the description, which the board's constructor holds unchanged until
    // Zbuduj returns.
    std::vector<std::pair<QTabBar*, const tOpisKomponentu*>> zakladki_;
};

Tform_planszeFormul_res::Tform_planszeFormul_res(QByteArrayView strumien, const tCzyWielowierszowe& czyWielowierszowe) {
    const tOpisKomponentu korzen = CzytajStrumienPlansz(strumien);
    rozmiar_ = korzen.Miejsce().size();
    SkalujOkno(*this);
    TBudowa(*this, czyWielowierszowe).Zbuduj(korzen);
}

QSize Tform_planszeFormul_res::sizeHint() const {
    const QSizeF skala = SkalaPlanszy(*this);
    // rozmiar_ stays unscaled and the scale is applied at each call: 400x300 at 1.25 by 1.5 gives
    // 500x450.
    return {qRound(rozmiar_.width() * skala.width()), qRound(rozmiar_.height() * skala.height())};
}

void Tform_planszeFormul_res::PrzejdzOZakladki(int ile) {
    if (auto* zakladki = findChild<QTabBar*>(); zakladki && zakladki->count() > 0)
        zakladki->setCurrentIndex((zakladki->currentIndex() + ile + zakladki->count()) % zakladki->count());
}
