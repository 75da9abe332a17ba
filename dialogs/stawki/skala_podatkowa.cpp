/*
 * Shows one year's income-tax scale in a read-only table. WierszeSkali reads the brackets from the
 * INI file and formats them as texts, TSiatkaSkali lays these out in cells, and the dialog adds
 * the buttons and fixes its size to the contents. Data flows one way, from the file to the screen,
 * and nothing is written back.
 */
#include "dialogs/stawki/skala_podatkowa.h"

#include "arvlib/controls/pomoc_kontekstowa.h"
#include "arvlib/controls/wejscie.h"
#include "arvlib/core/ini_file.h"
#include "arvlib/core/liczby.h"
#include "formdoc/program/katalogi.h"
#include "formdoc/stawki/tabele_stawek.h"
#include "platform/fonts.h"
#include "platform/message_box.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>

namespace {

constexpr int kontekstPomocy = 8020;
constexpr int iloscProgow = 9;
constexpr int miejscaKwoty = 2;
constexpr int miejscaProcentu = 10;

/// A row of texts for each bracket, which starts where the one before it ends.
QList<QStringList> WierszeSkali(int rok, bool odstepyTysiecy) {
    // The key is made of the name, the bracket and the year: the upper limit of bracket 2 in 2004
    // is read from "doKwoty_2_2004". All nine brackets get a row, whatever the file holds.
    const TIniFile ini(PlikIniProgramu());
    QList<QStringList> wiersze;
    // The file is not asked for lower limits. The first bracket starts at zero, and each later one
    // takes the upper limit of the bracket before it.
    QString odKwoty = FormatujKwote(0, miejscaKwoty);
    for (int prog = 1; prog <= iloscProgow; ++prog) {
        const auto tekst = [&](const QString& nazwa, int miejsca) {
            QString liczba =
                FormatujKwote(ini.ReadFloat(sekcjaSkali, QString("%1_%2_%3").arg(nazwa).arg(prog).arg(rok)), miejsca);
            // The number is always formatted with separators first, and they are then taken out if
            // not wanted. Only the thousands separator goes; the decimal one stays.
            return odstepyTysiecy ? liczba : liczba.remove(SeparatoryLiczb().Thousands);
        };
        const QString doKwoty = tekst("doKwoty", miejscaKwoty);
        wiersze << QStringList{QString::number(prog), odKwoty, doKwoty, tekst("kwota", miejscaKwoty),
                               tekst("proc", miejscaProcentu)};
        // Carries the text already formatted, so the end of one row and the start of the next look
        // exactly alike.
        odKwoty = doKwoty;
    }
    return wiersze;
}

class TSiatkaSkali : public QTableWidget {
public:
    explicit TSiatkaSkali(const QList<QStringList>& wiersze) {
        const QStringList kolumny{"Lp.", "Od kwoty", "Do kwoty", "Kwota pod.", "% pod."};
        setColumnCount(static_cast<int>(kolumny.size()));
        setHorizontalHeaderLabels(kolumny);
        horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        horizontalHeader()->setHighlightSections(false);
        verticalHeader()->hide();
        setEditTriggers(NoEditTriggers);
        // Lets Tab leave the table for the buttons in place of walking through the cells.
        setTabKeyNavigation(false);
        setWordWrap(false);
        // With both scroll bars off, rows that did not fit could not be reached by a bar, so the
        // table asks for the size of its whole contents.
        setSizeAdjustPolicy(AdjustToContents);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        for (const QStringList& wiersz : wiersze)
            DodajWiersz(wiersz);
    }

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override {
        // The cells cannot be edited, so a typed character beeps. Without this the base class
        // would take it as a search for a row's text. Other keys, such as the arrows, still move
        // about the table.
        if (CzyZnak(*zdarzenie))
            platform::Beep();
        else
            QTableWidget::keyPressEvent(zdarzenie);
    }

private:
    void DodajWiersz(const QStringList& teksty) {
        const int wiersz = rowCount();
        insertRow(wiersz);
        for (int kolumna = 0; kolumna < teksty.size(); ++kolumna) {
            auto* komorka = new QTableWidgetItem(teksty[kolumna]);
            if (kolumna == 0) {
                komorka->setTextAlignment(Qt::AlignCenter);
                // The vertical header is hidden, so the number column is given the button colour
                // to look like one.
                komorka->setBackground(palette().button());
            } else {
                // Right alignment in a fixed-width face puts digits of equal rank under one
                // another when the number of decimals is the same.
                komorka->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                komorka->setFont(QFont(platform::FontFamily("Courier New CE")));
            }
            setItem(wiersz, kolumna, komorka);
        }
    }
};

} // namespace

Tform_strukPodDoch::Tform_strukPodDoch(int rok, bool odstepyTysiecy, QWidget* rodzic) : QDialog(rodzic) {
    setWindowTitle("Skala podatku dochodowego " + QString::number(rok));
    auto* siatka = new TSiatkaSkali(WierszeSkali(rok, odstepyTysiecy));
    siatka->setObjectName("grid_struk");
    siatka->setToolTip("W tabeli wpisz:\r\nW \"od kwoty\" kwotę od której zaczyna się próg podatkowy\r\n"
                       "W \"do kwoty\" kwotę końca progu podatkowego\r\n"
                       "W \"kwota.pod.\" kwotę wolną od podatku np: -336.60\r\nW \"% pod.\" procent podatku np. 19");

    auto* przyciski = new QDialogButtonBox;
    // The only way out is rejection, as there is nothing to accept.
    przyciski->addButton("&Zamknij", QDialogButtonBox::RejectRole)->setDefault(true);
    DodajPrzyciskPomocy(*przyciski, kontekstPomocy);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(siatka);
    uklad->addWidget(przyciski);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
}
