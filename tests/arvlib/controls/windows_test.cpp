/*
 * Drives the window helpers against real Qt widgets: Polish message boxes, saved window geometry,
 * dialog scaling, focusing a control on a hidden tab, and Qt's Polish formats. Modal boxes are
 * answered by callbacks registered beforehand, since the asking call returns an answer and so
 * cannot come back until the box is closed. Placement passes from one window to the next through
 * an ini file in a temporary folder. The language check starts a separate program, so that its
 * environment can differ from that of the tests.
 */
#include "arvlib/controls/okna.h"
#include "arvlib/controls/okna_komunikatow.h"
#include "arvlib/controls/polozenie_okna.h"
#include "arvlib/controls/pomoc_kontekstowa.h"
#include "arvlib/core/flagi.h"
#include "platform/message_box.h"
#include "tests/support/input.h"
#include "tests/support/printers.h"
#include "tests/support/sandbox.h"

#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTabWidget>
#include <gmock/gmock.h>

using namespace platform;

namespace {

TEST(MessageBox, SpeaksPolishShowsPlainTextAndStaysOpenForHelp) {
    ZainstalujOknaKomunikatow();
    int shownContext = 0;
    // The handler refers to a local variable, so it is replaced with an empty one before the test
    // ends; otherwise a later click on help would write to a dead stack slot.
    UstawPomocKontekstowa([&](int context) { shownContext = context; });
    WhenOpened<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(box.button(QMessageBox::No)->text(), "&Nie");
        for (QAbstractButton* button : box.buttons()) {
            if (button->text() == "Pomoc")
                button->click();
        }
        // Qt closes a message box on an ordinary button, so being visible here shows that the help
        // click was handled without ending the question.
        ASSERT_TRUE(box.isVisible());
        box.button(QMessageBox::Yes)->click();
    });
    EXPECT_TRUE(AskYesNo("<b>Czy zapisać ?", 42));
    EXPECT_EQ(shownContext, 42);
    UstawPomocKontekstowa({});

    WhenOpened<QMessageBox>([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(ShowMessage({"?", MessageKind::Question, MessageButtons::YesNoCancel}), Answer::Cancel);
}

TEST(WindowPlacement, BringsBackThePositionAndOnRequestTheSize) {
    const TempFolder folder;
    const QRect moved(120, 90, 300, 200);
    {
        QWidget window;
        // With no a.ini yet there is nothing to restore. The geometry set below has to reach the
        // file by the end of this block, because the loop reads it into new windows.
        EXPECT_FALSE((new PolozenieOkna(window, folder.Path("a.ini"), "okno"))->Przywrocone());
        window.show();
        window.setGeometry(moved);
    }
    for (const auto scope : {PolozenieOkna::Zakres::PozycjaIRozmiar, PolozenieOkna::Zakres::Pozycja}) {
        QWidget window;
        window.resize(150, 100);
        new PolozenieOkna(window, folder.Path("a.ini"), "okno", scope);
        EXPECT_EQ(window.geometry().topLeft(), moved.topLeft());
        // With position alone the window keeps its own 150 by 100; with both it takes the recorded
        // 300 by 200.
        EXPECT_EQ(window.size(), scope == PolozenieOkna::Zakres::Pozycja ? QSize(150, 100) : moved.size());
    }
}

TEST(WindowPlacement, ADamagedRecordMakesNoWindowLargerThanTheDesktop) {
    const TempFolder folder;
    folder.Write("a.ini",
                 "[okno]\r\npolozenieOkna=01d9d0cb000300000000000c00000270000001f1000002eb0000000e000002720032767e"
                 "f000002e9000000000000000003200000000e00000272000001ef000002e9\r\n");
    QWidget window;
    new PolozenieOkna(window, folder.Path("a.ini"), "okno");
    // boundedTo takes the smaller width and the smaller height, so the equality holds just when
    // neither side exceeds the virtual desktop.
    EXPECT_EQ(window.size().boundedTo(window.screen()->virtualSize()), window.size());
}

TEST(WindowScaling, EnlargesADialogButNeverBeyondTheScreen) {
    const QScopedValueRollback scaling(SkalowanieOkien, true);
    // Measures scaling by the font: the point size after SkalujOkno divided by the one before. The
    // pixmap gives the label its natural size.
    const auto factor = [](QSize size) {
        QLabel dialog;
        dialog.setPixmap(QPixmap(size));
        const qreal before = dialog.fontInfo().pointSizeF();
        SkalujOkno(dialog);
        return dialog.font().pointSizeF() / before;
    };
    const QSize screen = QApplication::primaryScreen()->availableSize();
    // The 1.2 expected next goes with an 800 pixel wide screen, so another width stops the test
    // here.
    ASSERT_EQ(screen.width(), 800);
    EXPECT_NEAR(factor({100, 100}), 1.2, 0.01);
    // A dialog twice as high as the screen has to shrink by half to fit, although a small one on
    // the same screen grows.
    EXPECT_NEAR(factor({100, 2 * screen.height()}), 0.5, 0.01);
}

TEST(GoingToAControl, TurnsTheTabThatHoldsIt) {
    QTabWidget tabs;
    tabs.addTab(new QWidget, "A");
    tabs.addTab(new QWidget, "B");
    auto* control = new QPushButton(tabs.widget(1));
    // A widget gets keyboard focus only in an active window, so the tabs must be shown and
    // activated before hasFocus can be true.
    ShowActive(tabs);
    PrzejdzDoKontrolki(*control);
    EXPECT_EQ(tabs.currentIndex(), 1);
    EXPECT_TRUE(control->hasFocus());
}

} // namespace

TEST(DesktopLanguage, QtWritesDatesAndSizesThePolishWayWhateverTheDesktopSpeaks) {
    QProcess probe;
    QProcessEnvironment english = QProcessEnvironment::systemEnvironment();
    english.insert("QT_QPA_PLATFORM", "offscreen");
    // LC_ALL overrides the other LC variables and LANG, while LANGUAGE is a separate list of
    // preferred languages, so all of them are set to leave no trace of the machine's own settings.
    for (const char* name : {"LANG", "LC_ALL", "LC_TIME", "LC_NUMERIC", "LC_MESSAGES"})
        english.insert(name, "en_US.UTF-8");
    english.insert("LANGUAGE", "en_US:en");
    probe.setProcessEnvironment(english);
    probe.start(LOCALE_PROBE, QStringList());
    ASSERT_TRUE(probe.waitForFinished());
    // Day, month and year, the month's Polish abbreviation, a decimal comma; and the C library keeps its dot.
    EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()).split('\n'),
              QStringList({"29.12.2026", "29 gru", "2,50 KiB", "1.500000", ""}));
}
