/*
 * Exercises the smaller controls one by one, mostly with real mouse and key events: icons, page
 * button, calendar, magnifier, asking check box, lamp and window texts. They share no fixture. The
 * calendar runs as a modal dialog, so its tests hand WhenOpened a function first and then call
 * WybierzDate, which opens the window that the function works on. Signal spies count reports where
 * a change must be announced exactly once.
 */
#include "arvlib/controls/ikony.h"
#include "arvlib/controls/kalendarz.h"
#include "arvlib/controls/lampka.h"
#include "arvlib/controls/lupa.h"
#include "arvlib/controls/przelaczniki.h"
#include "arvlib/controls/przycisk_strony.h"
#include "arvlib/controls/teksty_okna.h"
#include "platform/clock.h"
#include "tests/support/input.h"
#include "tests/support/printers.h"
#include "tests/support/sandbox.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// The names come from the source folder and the pictures from the program, so a drawing left out
// of the build fails here. An empty folder would let the loop pass without a check.
TEST(Icons, EveryDrawingIsBuiltInAndDraws) {
    const QFileInfoList drawings = QDir(SourcePath("data/icons")).entryInfoList(QDir::Files);
    ASSERT_FALSE(drawings.isEmpty());
    for (const QFileInfo& drawing : drawings)
        EXPECT_FALSE(Ikona(drawing.baseName()).pixmap(16).isNull()) << qPrintable(drawing.fileName());
}

TEST(PageButton, TurnsOnlyToAllowedPages) {
    TButtonNrStr pages;
    QToolButton next;
    QToolButton previous;
    pages.SetButtonNastepnaStrona(&next);
    pages.SetButtonPoprzedniaStrona(&previous);
    pages.SetMaxStron(5);
    // Page 6 is allowed but lies beyond the five pages, so 4 is the last one that can be reached.
    // Page 1 is not allowed, and the button moves to 2 by itself.
    pages.UstawDostepneStrony(ZbiorStron().set(2).set(4).set(6));
    EXPECT_EQ(pages.NrStrony(), 2);
    EXPECT_FALSE(previous.isEnabled());
    next.click();
    EXPECT_EQ(pages.NrStrony(), 4);
    EXPECT_FALSE(next.isEnabled());

    // The handler gets the new page by reference; writing 4 back cancels the turn to page 2.
    pages.ZmianaStrony = [](int& page) { page = 4; };
    previous.click();
    EXPECT_EQ(pages.NrStrony(), 4) << "the owner refused page 2";
}

TEST(PageButton, TheChooserOpensUpwardsAndPicksOrCloses) {
    TButtonNrStr pages;
    pages.setGeometry(300, 300, 25, 25);
    pages.SetMaxStron(4);
    pages.show();
    QTest::mousePress(&pages, Qt::LeftButton);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    EXPECT_FALSE(QApplication::activePopupWidget());

    QTest::mousePress(&pages, Qt::LeftButton);
    QWidget* chooser = QApplication::activePopupWidget();
    ASSERT_TRUE(chooser);
    // The chooser's lower edge has to lie above the button's upper one.
    EXPECT_LT(chooser->geometry().bottom(), pages.mapToGlobal(QPoint()).y());
    // The cell in the top left corner is page 4, the highest, as the next check shows.
    QTest::mouseClick(chooser->childAt(10, 10), Qt::LeftButton);
    EXPECT_EQ(pages.NrStrony(), 4);
    EXPECT_FALSE(QApplication::activePopupWidget());
}

// January 31 becomes February 29 in the leap year 2000, and a year later February 28. The second
// opening starts from an invalid date and shows today; as nothing is accepted there, the caller's
// date stays invalid.
TEST(Calendar, KeepsTheDayWithinTheChosenMonth) {
    QDate date(2000, 1, 31);
    WhenOpened<TKalendarz>([](TKalendarz& dialog) {
        dialog.findChild<QTabBar*>("TabSet1")->setCurrentIndex(1);
        EXPECT_EQ(dialog.DajDate(), QDate(2000, 2, 29));
        auto* year = dialog.findChild<QSpinBox*>("Edit_Rok");
        year->stepUp();
        QTest::keyClick(year, Qt::Key_Return);
    });
    EXPECT_TRUE(WybierzDate(date));
    EXPECT_EQ(date, QDate(2001, 2, 28));

    date = {};
    WhenOpened<TKalendarz>([](TKalendarz& dialog) { EXPECT_EQ(dialog.DajDate(), platform::Today()); });
    EXPECT_FALSE(WybierzDate(date));
    EXPECT_FALSE(date.isValid());
}

// Clicks the middle of a cell in each row of days at several font sizes, and expects the day
// printed in that cell.
TEST(Calendar, TakesTheDayUnderThePointerInEveryRowAtEverySize) {
    QDate date(2001, 2, 26);
    WhenOpened<TKalendarz>([](TKalendarz& dialog) {
        auto* days = dialog.findChild<QTableView*>();
        ASSERT_TRUE(days);
        for (const int points : {7, 9, 12, 16}) {
            QFont font = dialog.font();
            font.setPointSize(points);
            dialog.setFont(font);
            QApplication::processEvents();
            // Where the desktop's fonts make the rows taller than the calendar was given.
            auto* calendar = dialog.findChild<QCalendarWidget*>();
            calendar->setFixedHeight(calendar->height() * 3 / 4);
            QApplication::processEvents();
            // The rows below the week names; the last one is mostly the next month's.
            for (int row = 1; row < days->model()->rowCount(); ++row) {
                // Back to February for each row, because a click on a neighbouring month's day can
                // turn the page. For the same reason just the day is compared.
                dialog.UstawDate({2001, 2, 1});
                const QModelIndex cell = days->model()->index(row, 3);
                const int day = cell.data().toInt();
                const QPoint middle = days->visualRect(cell).center();
                QTest::mousePress(days->viewport(), Qt::LeftButton, {}, middle);
                QTest::mouseRelease(days->viewport(), Qt::LeftButton, {}, middle);
                EXPECT_EQ(dialog.DajDate().day(), day) << points << " points, row " << row;
            }
        }
        dialog.reject();
    });
    EXPECT_FALSE(WybierzDate(date));
}

TEST(Magnifier, FollowsTheMouseAndScrollsAtTheEdge) {
    QScrollArea view;
    view.setWidget(new QWidget);
    view.widget()->resize(1000, 1000);
    view.resize(300, 300);
    auto* magnifier = new TLupa(view);
    magnifier->setGeometry(20, 100, 200, 100);
    view.show();
    const QSignalSpy released(magnifier, &TLupa::Puszczona);
    const auto send = [&](QEvent::Type type, int y) {
        // The local position is zero in each event, so the magnifier must follow the global one.
        QMouseEvent event(type, QPointF(), QPointF(50, y), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
    };

    // Taken at (50, 110), the magnifier is held 30 pixels from its left edge and 10 from its top.
    // With the mouse at y = 261 its top therefore stands at 251.
    magnifier->ZacznijPrzeciaganie({50, 110});
    for (const int y : {120, 260, 261})
        send(QEvent::MouseMove, y);
    EXPECT_EQ(view.verticalScrollBar()->value(), 10);
    EXPECT_EQ(magnifier->pos(), QPoint(20, 251));
    send(QEvent::MouseButtonRelease, 261);
    EXPECT_EQ(released.size(), 1);
    // The drag must not leave its cursor set for the whole application.
    EXPECT_FALSE(QApplication::overrideCursor());
}

// While refused, neither the mouse nor Space changes the box, and clicked stays silent. Once
// allowed, the click checks it and Space clears it, which makes the two signals.
TEST(AskingCheckBox, ChangesOnceAndOnlyWhenAllowed) {
    TCheckBoxARV box;
    const QSignalSpy clicked(&box, &QCheckBox::clicked);
    for (const bool allowed : {false, true}) {
        box.PrzedClick = [=] { return allowed; };
        QTest::mouseClick(&box, Qt::LeftButton);
        EXPECT_EQ(box.isChecked(), allowed);
        QTest::keyClick(&box, Qt::Key_Space);
        EXPECT_FALSE(box.isChecked());
    }
    EXPECT_EQ(clicked.size(), 2);
}

TEST(Lamp, ReportsEachChangeOnceAndIsGreyWhileDisabled) {
    TLED lamp;
    const auto colour = [&] { return lamp.grab().toImage().pixelColor(7, 8); };
    const QSignalSpy changed(&lamp, &TLED::OnChangeState);
    // The unlit brightness is measured rather than fixed, so the test does not depend on the exact
    // shade.
    const int dark = colour().red();
    lamp.SetLit(true);
    lamp.SetLit(true);
    EXPECT_GT(colour().red(), dark);
    lamp.setEnabled(false);
    EXPECT_EQ(colour().saturation(), 0);
    // One report for lighting up, none for the repeated call, and one for being disabled.
    EXPECT_EQ(changed.size(), 2);
}

TEST(WindowTexts, ArgumentsAreNotFormattedAgain) {
    const TARVResTx texts{"%s z %d"};
    // The inserted "%d" must survive as text; taken as a pattern it would swallow the 7. Numbers
    // count from 1, so 2 lies past the single text and gives an empty one.
    EXPECT_EQ(texts.FmtStr(1, {"%d", "7"}), "%d z 7");
    EXPECT_EQ(texts.FmtStr(2, {"3"}), "");
}

} // namespace
