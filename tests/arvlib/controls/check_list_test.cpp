/*
 * Clicks, presses keys and loads data on a list whose rows carry columns of check cells, then
 * reads the states back column by column. The fixture's list has three items and two check
 * columns. Click positions rest on cells 20 pixels wide, so the tests depend on that width as well
 * as on the states. The last test checks tab stops in a plain list by comparing pictures.
 */
#include "arvlib/controls/lista_kratek.h"
#include "tests/support/printers.h"

#include <QSignalSpy>
#include <QTest>
#include <gmock/gmock.h>

using testing::ElementsAre;
using enum tCheckBoxStateEx;

namespace {

class CheckList : public testing::Test {
protected:
    CheckList() {
        // Added in falling order, so that sorting turns the rows round and shows whether the
        // states move with them.
        list.addItems({"c", "b", "a"});
        list.SetCheckCount(2);
        list.show();
    }

    // Columns count from 1: column 2 is clicked at x = 30, the middle of the cell from 20 to 40.
    void ClickCell(int row, int column) {
        const QPoint point(column * 20 - 10, list.visualItemRect(list.item(row)).center().y());
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, point);
    }

    std::vector<tCheckBoxStateEx> Column(int column) const {
        return {list.Stan(0, column), list.Stan(1, column), list.Stan(2, column)};
    }

    TARVCheckListBox list;
};

// After the sort the rows read a, b, c. The disabled a is still empty in spite of its click, and b
// and c have taken their states along.
TEST_F(CheckList, ClicksAndKeysChangeEnabledCellsWhichFollowTheirItems) {
    list.AllowGrayed = true;
    list.SetEnabledItem(2, false);
    for (const int row : {0, 1, 1, 2})
        ClickCell(row, 2);
    QTest::keyClick(&list, Qt::Key_Plus);
    list.setCurrentRow(0);
    QTest::keyClick(&list, Qt::Key_Space);
    list.sortItems();
    EXPECT_THAT(Column(1), ElementsAre(Pusty, Zaznaczony, Pusty));
    EXPECT_THAT(Column(2), ElementsAre(Pusty, Zaznaczony, Szary));
}

// Each column is a group of its own: the choice in column 2 leaves that of column 1 alone.
TEST_F(CheckList, RadioButtonsKeepOneItemOfEachColumnChecked) {
    list.SetCheckKind(TCheckKind::ckRadioButtons);
    ClickCell(0, 1);
    ClickCell(2, 2);
    EXPECT_THAT(Column(1), ElementsAre(Zaznaczony, Pusty, Pusty));
    EXPECT_THAT(Column(2), ElementsAre(Pusty, Pusty, Zaznaczony));
}

TEST_F(CheckList, TheOwnerDecidesWhatAClickMakesOfACellUnlessTheCellsAreHidden) {
    const QSignalSpy clicked(&list, &TARVCheckListBox::OnClickNoCheck);
    // The handler gets the new state by reference, and what it writes there is what the cell
    // takes.
    list.OnBeforeClickCheck = [](TCheckNo, tCheckBoxStateEx& state) { state = Dodatkowy1; };
    ClickCell(1, 2);
    list.SetCheckList(false);
    // With the cells hidden, a click at the same place changes no state and is reported through
    // OnClickNoCheck instead.
    ClickCell(0, 2);
    EXPECT_THAT(Column(2), ElementsAre(Pusty, Dodatkowy1, Pusty));
    EXPECT_THAT(clicked, ElementsAre(QVariantList{2}));
}

// Older layouts hold fewer values per item; the missing states load as 0, and a missing last flag
// as true. A state of 77 is out of range and loads as 4. Saving writes version 11202 whatever was
// read.
TEST_F(CheckList, ReadsItsItemsAsEveryVersionStoredThem) {
    const struct {
        int Version;
        QVariantList Stored;
        QVariantList Loaded;
    } cases[] = {
        {0, {"a"}, {"a", 0, 0, 0, 0, 0, 0, 0, 0, 0, true}},
        {202, {"a", false, false, 2}, {"a", 2, 0, 0, 0, 0, 0, 0, 0, 0, false}},
        {10202, {"a", 1, 2, 3, false}, {"a", 1, 2, 3, 0, 0, 0, 0, 0, 0, false}},
        {11203, {"a", 0, 1, 0, 0, 0, 0, 0, 0, 77, true}, {"a", 0, 1, 0, 0, 0, 0, 0, 0, 4, true}},
    };
    const QSignalSpy changed(&list, &TARVCheckListBox::OnStateChange);
    for (const auto& [version, stored, loaded] : cases) {
        // Two items stand one after the other in a flat list, so a reader that took a wrong number
        // of values for the first would spoil the second.
        list.WczytajPozycje({{"InternalVersion", version}, {"Strings", stored + stored}});
        EXPECT_EQ(list.ZapiszPozycje(), (QVariantMap{{"InternalVersion", 11202}, {"Strings", loaded + loaded}}))
            << version;
    }
    // Loading is not a change by the user, so no signal is sent.
    EXPECT_TRUE(changed.isEmpty());
}

// Sorted, the rows are x, y, z. Both y and z come checked in column 1, and y alone stays so;
// column 2 comes with nothing checked, and its first row is taken.
TEST_F(CheckList, ASortedListOfRadioButtonsTakesAnothersItemsAndKeepsOneChecked) {
    TRxCheckListBox0 other;
    other.addItems({"z", "x", "y"});
    other.SetChecked(0, true);
    other.SetChecked(2, true);
    list.setSortingEnabled(true);
    list.SetCheckKind(TCheckKind::ckRadioButtons);
    list.Assign(other);
    EXPECT_EQ(list.item(0)->text(), "x");
    EXPECT_THAT(Column(1), ElementsAre(Pusty, Zaznaczony, Pusty));
    EXPECT_THAT(Column(2), ElementsAre(Zaznaczony, Pusty, Pusty));
}

TEST_F(CheckList, TheOwnerDrawsAndMeasuresWhatTheCellsLeaveOfARow) {
    QRect drawn;
    list.OnMeasureItem = [](int row, int& height) { height = 30 + row; };
    list.OnDrawItem = [&](QPainter&, const QStyleOptionViewItem& row) { drawn = row.rect; };
    // The handlers were set after the list was shown, so the rows have to be measured again before
    // painting.
    list.doItemsLayout();
    list.grab();
    // The last row is painted last, so its rectangle is the one kept: two cells of 20 pixels to
    // the left, and rows of 30 and 31 above.
    EXPECT_EQ(drawn.topLeft(), QPoint(2 * 20, 30 + 31));
    EXPECT_EQ(drawn.height(), 32);
}

TEST(ListBox, TabStopsLineUpWhatFollowsThem) {
    TRxCustomListBox0 list;
    list.TabWidth = 60;
    list.addItems({"i\tX", "WWW\tX"});
    list.show();
    const QImage picture = list.viewport()->grab().toImage();
    const auto fromTheStop = [&](int row) {
        // A TabWidth of 60 amounts to 15 digit widths, four units to a digit.
        const int stop = 15 * list.fontMetrics().horizontalAdvance('0');
        return picture.copy(list.visualItemRect(list.item(row)).adjusted(stop, 0, 0, 0));
    };
    EXPECT_EQ(fromTheStop(0), fromTheStop(1));
    QImage blank = fromTheStop(0);
    blank.fill(list.palette().base().color());
    // Two blank pictures would be equal as well, so the X has to be there.
    EXPECT_NE(fromTheStop(0), blank);
}

} // namespace
