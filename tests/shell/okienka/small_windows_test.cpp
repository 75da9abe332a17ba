/*
 * Tests the splash screen, the edition window, the about box and the colour dialog by working
 * their real widgets. The edition tests share a fixture that supplies a program directory and a
 * running environment. Where a dialog opens in the middle of a call, a WhenOpened callback is set
 * up before that call to work it.
 */
#include "dialogs/kolory.h"
#include "shell/okienka/o_programie.h"
#include "shell/okienka/okno_edycji.h"
#include "shell/okienka/okno_startowe.h"

#include "formdoc/program/dane_globalne.h"
#include "formdoc/program/srodowisko.h"
#include "tests/support/input.h"
#include "tests/support/message_log.h"
#include "tests/support/printers.h"
#include "tests/support/sandbox.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Clicks every button with exactly this caption, & included. If there is none, nothing happens,
// and only the expectations that follow can show it.
void Click(const QWidget& window, const QString& caption) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == caption)
            button->click();
    }
}

TEST(Splash, SaysWhatIsGoingOn) {
    const auto text = [] { return OknoStartowe()->findChild<QLabel*>("TekstUruchom")->text(); };
    PokazOknoStartowe();
    EXPECT_EQ(text(), "Uruchamianie");
    PokazSplash({});
    EXPECT_EQ(text(), "Pierwsze uruchomienie");
    ZamknijOknoStartowe();
    EXPECT_EQ(OknoStartowe(), nullptr);
}

class Edition : public testing::Test {
protected:
    static bool IsGone() {
        // A window due for deferred deletion exists until that event is delivered, so it is
        // delivered here before looking.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !OknoEdycji();
    }

    // Must stay above the environment, which is built from its path.
    InstalledProgram program;
    TSrodowisko environment{program.Path()};
};

TEST_F(Edition, AtStartGoesWithAKeyAClickOrTime) {
    PokazEdycje(false);
    const auto* page = OknoEdycji()->findChild<QTextBrowser*>();
    EXPECT_TRUE(page->toPlainText().startsWith("Vexa '2000"));
    QTest::mouseClick(page->viewport(), Qt::LeftButton);
    EXPECT_TRUE(IsGone());

    PokazEdycje(false);
    QTest::keyClick(OknoEdycji(), Qt::Key_A);
    EXPECT_TRUE(IsGone());

    PokazEdycje(false);
    auto* timer = OknoEdycji()->findChild<QTimer*>({}, Qt::FindDirectChildrenOnly);
    EXPECT_EQ(timer->interval(), 5000);
    // The real interval has been checked, so the test need not sit through the five seconds.
    timer->setInterval(0);
    EXPECT_TRUE(QTest::qWaitFor(IsGone));

    // Without its page the window must not stay, and that without any key, click or wait.
    QFile::remove(program.Path("html/EDYCJA.HTM"));
    PokazEdycje(false);
    EXPECT_TRUE(IsGone());
}

TEST_F(Edition, AtStartCostsNoKeyOrClickThatIsMeantForTheWindowBehind) {
    QDialog behind;
    auto* edit = new QLineEdit(&behind);
    ShowActive(behind);
    // Escape must not close the dialog behind, while the 7 has to arrive in its edit line.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_7}) {
        PokazEdycje(false);
        // Leaves two pixels for the rounding of the two centres.
        EXPECT_LE((OknoEdycji()->geometry().center() - behind.screen()->geometry().center()).manhattanLength(), 2);
        ASSERT_TRUE(QTest::qWaitForWindowActive(OknoEdycji()));
        QTest::keyClick(OknoEdycji(), key);
        EXPECT_TRUE(IsGone());
        QApplication::sendPostedEvents();
        ASSERT_TRUE(behind.isVisible());
        ShowActive(behind);
    }
    EXPECT_EQ(edit->text(), "7");

    PokazEdycje(false);
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_TRUE(IsGone());
}

TEST_F(Edition, WaitsBeforeTheAboutBox) {
    DaneGlobalne().TekstWersji = "1.2";
    DaneGlobalne().DataWersji = QDate(2001, 2, 3).startOfDay();
    QString version;
    WhenOpened<QDialog>([&](QDialog& edition) {
        // Opened on the way to the about box, the window has no timer and waits for its button.
        EXPECT_EQ(edition.findChild<QTimer*>({}, Qt::FindDirectChildrenOnly), nullptr);
        edition.findChild<QPushButton*>()->click();
        // Set up only after the edition window is dismissed, for the about box comes second.
        WhenOpened<QDialog>([&](QDialog& about) { version = about.findChild<QLabel*>("VersionBR")->text(); });
    });
    PokazOProgramie();
    EXPECT_EQ(version, "wersja 1.2 (03-02-01)");
}

TEST(Colours, EditsOneAndRestoresAnotherWithoutLosingEither) {
    const QRgb standard = qRgb(1, 1, 1);
    const QRgb current = qRgb(2, 2, 2);
    const QRgb chosen = qRgb(3, 3, 3);
    MessageLog messages;
    Tform_kolory dialog;
    // The list is still empty, so there is no colour to edit.
    Click(dialog, "&Edytuj");
    EXPECT_EQ(messages.Texts, QStringList{"Wpierw proszę wybrać kolor z listy"});

    for (const int number : {1, 2}) {
        dialog.UstawKolor(number, tListaKolorow::Modulu, standard);
        dialog.UstawKolor(number, tListaKolorow::Biezace, current);
    }
    WhenOpened<QColorDialog>([&](QColorDialog& picker) {
        picker.setCurrentColor(chosen);
        picker.accept();
    });
    Click(dialog, "&Edytuj");

    // Rows count from 0 and colours from 1, so this selects colour 2.
    dialog.findChild<QComboBox*>()->setCurrentIndex(1);
    // The first click gets no Yes and must change nothing; the second one is confirmed and
    // restores the standard colour.
    Click(dialog, "Standardowy");
    EXPECT_EQ(dialog.DajKolor(2, tListaKolorow::Biezace), current);
    messages.WillAnswer(platform::Answer::Yes);
    Click(dialog, "Standardowy");
    EXPECT_EQ(dialog.DajKolor(2, tListaKolorow::Biezace), standard);
    // Restoring colour 2 must leave the edit of colour 1 alone.
    EXPECT_EQ(dialog.DajKolor(1, tListaKolorow::Biezace), chosen);
}

} // namespace
