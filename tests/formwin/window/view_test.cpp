/*
 * Compares what a form's window draws and where it scrolls with positions worked out separately
 * from the document's field rectangles. The fixture opens one form for each test and turns tenths
 * of a millimetre into pixels of the page widget. Keys, wheel and mouse events then go to the
 * window, and the tests read the scroll bars, the zoom, the current page or a picture of the page.
 * Pictures can be compared only at the same zoom and scroll position, so a field is brought into
 * view before the first one is taken.
 */
#include "formdoc/dokument/custom_formul.h"
#include "formwin/okno_formularza.h"
#include "formwin/widok/widok_formularza.h"
#include "tests/formwin/support/form_window_test.h"

#include <QAction>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

namespace {

class PageView : public FormWindowTest {
protected:
    int Scrolled() const { return Form.View().verticalScrollBar()->value(); }

    /// Where a field lies, worked out from millimetres alone: the paper is a twentieth larger than the
    /// content, and stands in the middle of a view that is wider.
    QRectF Expected(int field) const {
        // Places are in tenths of a millimetre, 254 to the inch. At 96 dpi and zoom 1 a unit is
        // 0.378 of a pixel, and the content, 1900 units wide, takes about 718 pixels.
        const qreal pixels = Form.View().Skala() * Form.View().logicalDpiX() / 254;
        const qreal content = 1900 * pixels;
        // The extra twentieth of paper is split between two sides, hence a margin of a fortieth.
        // With content of 718 pixels in a page of 800, the paper takes 754 and starts at 23, and
        // the content starts at 41. In a view narrower than the paper the first term is 0 and only
        // the margin remains.
        const qreal left = std::max((Form.Page().width() - content * 1.05) / 2, 0.0) + content / 40;
        const tProstokatPola place = Form.Document().ProstokatPola(IdPola(field));
        return {left + place.X * pixels - Form.View().horizontalScrollBar()->value(),
                content / 40 + place.Y * pixels - Scrolled(), place.Szerokosc * pixels, place.Wysokosc * pixels};
    }

    /// The place on the page, in tenths of a millimetre, at the view's left edge; below 0 in the margin.
    qreal ShownFromTheLeft() const {
        // The sum of Expected() solved the other way: from a scroll position to a place on the
        // page.
        const qreal pixels = Form.View().Skala() * Form.View().logicalDpiX() / 254;
        const qreal content = 1900 * pixels;
        const qreal left = std::max((Form.Page().width() - content * 1.05) / 2, 0.0) + content / 40;
        return (Form.View().horizontalScrollBar()->value() - left) / pixels;
    }

    // The editor lies inside other widgets, so its corner is first mapped to the page's
    // coordinates. At small zooms a field may be lower than 16 pixels, and then the editor is
    // expected to be higher than the field it covers.
    void ExpectEditorOver(int field) const {
        constexpr qreal rounding = 2;
        constexpr qreal leastLegibleHeight = 16;
        const QWidget& text = Form.Part("edit_poleFormul");
        const QRect editor(text.mapTo(&Form.Page(), QPoint()), text.size());
        const QRectF expected = Expected(field);
        EXPECT_NEAR(editor.x(), expected.x(), rounding);
        EXPECT_NEAR(editor.y(), expected.y(), rounding);
        EXPECT_NEAR(editor.width(), expected.width(), rounding);
        EXPECT_NEAR(editor.height(), std::max(expected.height(), leastLegibleHeight), rounding);
    }

    FormDriver Form = OpenForm();
};

TEST_F(PageView, AnEdgeThatShowsFromUnderAnotherWindowLooksAsInTheWholePage) {
    const QImage whole = Form.Picture();
    // The strips grow from 2 pixels to almost ten past the left edge of field 1, so both bare
    // margin and a field cut in two are compared.
    for (int width = 2; width < Expected(1).left() + 10; width += 2) {
        const QRect edge(0, 0, width, Form.Page().height());
        Form.View().ZwolnijObraz();
        const QImage shown = Form.Page().grab(edge).toImage();
        ASSERT_EQ(shown, whole.copy(shown.rect())) << width;
    }
}

TEST_F(PageView, OpensWideEnoughForItsPageWithTheToolPanelInTheCorner) {
    EXPECT_EQ(Form.View().horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(Form.View().verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(Form.Part("Panel1").geometry().bottomRight(), Form.Page().geometry().bottomRight());

    Form.Window().resize(500, 300);
    Settle();
    EXPECT_EQ(Form.Part("Panel1").geometry().bottomRight(), Form.Page().geometry().bottomRight());
}

TEST_F(PageView, ZoomsInEightStepsEachWay) {
    const auto after = [this](int times, Qt::Key key) {
        for (int i = 0; i < times; ++i)
            PressKey(Qt::CTRL | key);
        return Form.View().Skala();
    };
    EXPECT_EQ(after(4, Qt::Key_Plus), 1.5);
    // Only four of these six presses have an effect: zoom stops at 2.0, and the extra two are not
    // remembered, since eight steps down lead back to exactly 1.0.
    EXPECT_EQ(after(6, Qt::Key_Plus), 2.0);
    EXPECT_EQ(after(8, Qt::Key_Minus), 1.0);
    EXPECT_EQ(after(2, Qt::Key_Minus), 0.8);
    EXPECT_EQ(after(9, Qt::Key_Minus), 0.5);

    ClickOn(Form.Part("button_powieksz"));
    // One click and three notches take back four of the eight steps below 1.0. The reductions
    // mirror the enlargements: 1 / 1.25 = 0.8, 1 / 1.5 = 0.667, 1 / 2 = 0.5.
    TurnWheel(Form.Page(), {5, 5}, 3, Qt::ControlModifier);
    EXPECT_EQ(Form.View().Skala(), 1000.0 / 1500);
}

TEST_F(PageView, ZoomKeepsInViewThePartOfThePageThatWasThere) {
    // The whole width was in view: its left part stays, and grows to the right (give or take a pixel of rounding).
    for (int step = 0; step < 3; ++step) {
        PressKey(Qt::CTRL | Qt::Key_Plus);
        EXPECT_LE(Form.View().horizontalScrollBar()->value(), 1) << Form.View().Skala();
    }
    // Moves the view's left edge off the margin and onto the page, which the assertion in the loop
    // relies on.
    PressKey(Qt::CTRL | Qt::Key_Right);
    PressKey(Qt::CTRL | Qt::Key_Right);
    for (const Qt::Key key : {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Minus}) {
        const qreal shown = ShownFromTheLeft();
        ASSERT_GT(shown, 0);
        PressKey(Qt::CTRL | key);
        // One screen pixel in tenths of a millimetre, taken after the key because the zoom has
        // just changed. At 96 dpi and zoom 1.25 it is about 2.1.
        const qreal pixel = 254 / (Form.View().Skala() * Form.View().logicalDpiX());
        EXPECT_NEAR(ShownFromTheLeft(), shown, 2 * pixel) << Form.View().Skala();
    }
}

TEST_F(PageView, KeepsTheEditorOverItsFieldAtEveryZoomAndScrollPosition) {
    Form.Click(71);
    TypeText("123");
    for (int i = 0; i < 8; ++i)
        PressKey(Qt::CTRL | Qt::Key_Minus);

    // Starting from 0.5, the seventeen passes see each of the sixteen steps up to 2.0; the last
    // press of plus finds the zoom at its limit.
    for (int step = 0; step <= 16; ++step) {
        SCOPED_TRACE(Form.View().Skala());
        EXPECT_TRUE(Form.Page().rect().contains(Form.Part("Panel_poleFormul").geometry()));
        ExpectEditorOver(71);
        for (const QKeyCombination key :
             {QKeyCombination(Qt::Key_PageDown), Qt::CTRL | Qt::Key_Right, Qt::CTRL | Qt::Key_Up}) {
            PressKey(key);
            ExpectEditorOver(71);
        }
        PressKey(Qt::CTRL | Qt::Key_Plus);
    }

    // Moving the scroll bar directly can leave the editor out of sight, and the next typed
    // character has to bring it back. The text stays in the editor all along, so the document's
    // value is still empty.
    Form.View().verticalScrollBar()->setValue(0);
    TypeText("4");
    EXPECT_TRUE(Form.Page().rect().contains(Form.Part("Panel_poleFormul").geometry()));
    EXPECT_EQ(Form.EditorText(), "1234");
    EXPECT_EQ(Form.Value(71), "");
}

TEST_F(PageView, DrawsAValueInsideItsFieldAndNothingElseAnew) {
    // Both pictures must show the same part of the page, so the scrolling is done before the
    // first.
    Form.Reveal(18);
    const QImage before = Form.Picture();
    Form.Document().UstawWartosc(IdPola(18), "Polna");
    const QImage after = Form.Picture();

    // Grows from an empty rectangle to the smallest one that holds all differing pixels. If it
    // stayed empty, the value would not have been drawn at all.
    QRect changed;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (after.pixel(x, y) != before.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
        }
    }
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_TRUE(Expected(18).adjusted(-1, -1, 1, 1).contains(changed));
}

TEST_F(PageView, ShowsThePageInTheScreensOwnPixels) {
    // An enlarged picture would repeat every other column.
    const QImage picture = Form.Picture();
    // Counts colour changes between neighbouring columns, separately for even and odd x. In a
    // picture doubled in width the changes all fall on one parity, giving counts such as 0 and
    // 900, and 0 is not above 450.
    int edges[2] = {};
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 1; x < picture.width(); ++x)
            edges[x % 2] += picture.pixel(x, y) != picture.pixel(x - 1, y);
    }
    EXPECT_GT(std::min(edges[0], edges[1]), std::max(edges[0], edges[1]) / 2);
}

TEST_F(PageView, ScrollsByKeysWheelAndDrag) {
    const int height = Form.Page().height();
    PressKey(Qt::Key_PageDown);
    // A page down keeps a third of the view in sight: a height of 600 scrolls by 400.
    EXPECT_EQ(Scrolled(), height - height / 3);
    PressKey(Qt::Key_End);
    EXPECT_EQ(Scrolled(), Form.View().verticalScrollBar()->maximum());
    PressKey(Qt::Key_Home);
    TurnWheel(Form.Page(), {5, 5}, -1);
    const int byWheel = Scrolled();
    EXPECT_GT(byWheel, 0);

    const QPoint field = Form.View().PikselePola({IdPola(7)}).center();
    // Dragging up by 30 pixels scrolls down by 30, and releasing the button after a drag must not
    // open the field where it began.
    MouseDown(Form.Page(), field);
    MouseMove(Form.Page(), field - QPoint(0, 30));
    MouseUp(Form.Page(), field - QPoint(0, 30));
    EXPECT_EQ(Scrolled(), byWheel + 30);
    EXPECT_EQ(Form.CurrentField(), 0);
}

TEST_F(PageView, FramesTheFieldUnderTheMouse) {
    const QPoint field = Form.Reveal(12);
    const QImage plain = Form.Picture();
    MouseMove(Form.Page(), field);
    EXPECT_EQ(Form.View().PoleWRamce().Klucz, IdPola(12));
    EXPECT_NE(Form.Picture(), plain);

    MouseMove(Form.Page(), {2, 2});
    EXPECT_EQ(Form.Picture(), plain);
}

TEST_F(PageView, HoldingTheButtonShowsTheMagnifierUntilItIsReleased) {
    Form.Document().DajParamFormul().CzasDlaLupy = 0;
    const QPoint field = Form.Reveal(7);
    MouseDown(Form.Page(), field);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Form.Window().findChild<QWidget*>("lupa") != nullptr; }));
    // Releasing the button may delete the magnifier or just hide it; the guarded pointer turns
    // null in the first case.
    const QPointer<QWidget> magnifier = &Form.Part("lupa");
    const QImage first = magnifier->grab().toImage();

    // At twice the size, the page passes twice as fast as the mouse.
    MouseMove(Form.Page(), field + QPoint(0, 10));
    // The magnifier's corner is 10 pixels left of the mouse and 10 above it. The mouse is now 10
    // below the field's centre, so only the shift to the left remains.
    EXPECT_EQ(magnifier->pos(), field - QPoint(10, 0));
    // Ten pixels of mouse travel move the enlarged page by twenty, so what was at row 25 is now at
    // row 5.
    EXPECT_EQ(magnifier->grab().toImage().copy(5, 5, 100, 60), first.copy(5, 25, 100, 60));
    EXPECT_NE(magnifier->grab().toImage(), first);

    MouseUp(Form.Page(), field);
    EXPECT_TRUE(!magnifier || magnifier->isHidden());
    EXPECT_EQ(Form.CurrentField(), 0);
}

TEST_F(PageView, TurnsPagesByShortcutsButtonsAndTheChooser) {
    const auto shown = [this] { return Form.Part("ButtonNrStr1").property("text").toInt(); };
    const QImage first = Form.Picture();
    EXPECT_FALSE(Form.Part("button_strPop").isEnabled());

    // Each page starts at its top, wherever the last one was left.
    PressKey(Qt::Key_End);
    PressKey(Qt::CTRL | Qt::Key_N);
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_NE(Form.Picture(), first);
    PressKey(Qt::Key_PageDown);
    ClickOn(Form.Part("button_strNast"));
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_FALSE(Form.Part("button_strNast").isEnabled());
    PressKey(Qt::CTRL | Qt::Key_1);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(Form.Picture(), first);

    ClickOn(Form.Part("ButtonNrStr1"));
    Form.Part("wyborStron").findChildren<QAbstractButton*>().at(1)->click();
    EXPECT_EQ(Form.View().Strona(), 2);
}

TEST_F(PageView, OffersOnlyItsAllowedPagesAndChecksTheOneShown) {
    const auto item = [this](const char* name) { return Form.Window().findChild<QAction*>(name); };
    // With only pages 1 and 3 allowed, the shortcut for page 2 does nothing and the one for the
    // next page skips it.
    Form.View().UstawDostepneStrony(ZbiorStron().set(1).set(3));
    PressKey(Qt::CTRL | Qt::Key_2);
    EXPECT_EQ(Form.View().Strona(), 1);
    PressKey(Qt::CTRL | Qt::Key_N);
    EXPECT_EQ(Form.View().Strona(), 3);

    // A faulty text that the person goes back to keeps the page.
    Form.Click(110);
    TypeText("(1");
    Messages.WillAnswer(platform::Answer::Yes);
    PressKey(Qt::CTRL | Qt::Key_1);
    // Activating a checkable action moves the check mark by itself, so a refused turn has to put
    // it back on page 3.
    EXPECT_TRUE(item("str_3")->isChecked() && !item("str_1")->isChecked());
}

} // namespace
