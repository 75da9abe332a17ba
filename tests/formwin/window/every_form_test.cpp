/*
 * Opens every form that InstalledForms lists, one test instance for each, and walks through it
 * with Tab. One walk checks that the editor is in sight, that a click would find the same field
 * and that moving alone changes nothing; the other checks where the description panel stands. The
 * fixture's helpers gather the rectangles of fields and boxes in the page's pixels, so that they
 * can be compared with the panels. A separate test demands at least 12 forms, as an empty list
 * would leave nothing to walk through.
 */
#include "formdoc/dokument/custom_formul.h"
#include "formdoc/dokument/tekst_wartosci.h"
#include "formwin/edycja/edycja_pol.h"
#include "formwin/edycja/panel_pola.h"
#include "formwin/okno_formularza.h"
#include "formwin/widok/widok_formularza.h"
#include "tests/formwin/support/form_window_test.h"
#include "tests/support/sandbox.h"

#include <QApplication>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

#include <algorithm>
#include <utility>

namespace {

class EveryForm : public FormWindowTest, public testing::WithParamInterface<QString> {
protected:
    /// The control that has the keyboard is whole in the view and clear of the tool panel.
    bool EditorIsInSight() const {
        const QWidget* focused = QApplication::focusWidget();
        // With no focus at all the pointer is null; isAncestorOf then answers false, and
        // isVisible() is not reached.
        if (!Form.Page().isAncestorOf(focused) || !focused->isVisible())
            return false;
        const QRect place(focused->mapTo(&Form.Page(), QPoint()), focused->size());
        return Form.Page().rect().contains(place) && !Form.Part("Panel1").geometry().intersects(place);
    }

    /// A click in the middle of the current field would find it, or the field that it is a part of.
    bool MouseFindsTheField() const {
        const tBiezacePole& field = Form.Editing().Pole();
        const QPoint middle = Form.View().PikselePola({field.Klucz, field.Kratka}).center();
        const TNrPola found = Form.View().PoleWPunkcie(middle).Klucz;
        // A sub-field can lie within the area of its main field. The point then gives the main
        // field, whose DajKopiePola list must name the current one.
        return found == field.Klucz || Form.Document().DajKopiePola(found).contains(field.Klucz);
    }

    /// Every box of the field on the page shown, in Page's pixels.
    QList<QRect> Boxes(TNrPola field) const {
        const TCustomFormul& document = Form.Document();
        QList<QRect> boxes{Form.View().PikselePola({field, 0})};
        if (document.DajPolozeniePola(field).Rodzaj != tRodzajPola::Przelacznik)
            return boxes;
        // Box 0 is in the list already. The search goes on from 1, and each answer is the start of
        // the next call until 0 ends it.
        for (int box = 1; (box = document.NastepnaKratka(field, box)) != 0;) {
            // The boxes of one field may be spread over pages, and those elsewhere have no place
            // on this one.
            if (document.DajPolozeniePola(field, box).Strona == Form.View().Strona())
                boxes << Form.View().PikselePola({field, box});
        }
        return boxes;
    }

    /// The boxes of all fields on the page shown.
    QList<QRect> BoxesOfThePage() const {
        QList<QRect> boxes;
        QSet<quint16> seen;
        for (const TNrPola field : PolaFormularza(Form.Document())) {
            // The same number may come up more than once among the fields; the set keeps its boxes
            // from being listed again.
            if (Form.Document().DajPolozeniePola(field).Strona == Form.View().Strona() && !seen.contains(field.Pole)) {
                seen << field.Pole;
                boxes << Boxes(field);
            }
        }
        return boxes;
    }

    // The parameter is set before the fixture is constructed, so a member initialiser may already
    // use it.
    FormDriver Form = OpenForm(GetParam(), "key");
};

TEST_P(EveryForm, TabWalksItsFieldsInSightAndChangesNothing) {
    // Cleared after the form has opened, so that a flag set at the end can come from the walk
    // alone.
    Form.Document().Dane().Zmieniony = false;
    QList<int> visited;
    // Tab on the last field closes the editing, and the field number 0 ends the loop.
    for (PressKey(Qt::Key_Tab); Form.CurrentField() != 0; PressKey(Qt::Key_Tab)) {
        // Coming to a field again would mean a circle without an end, so it stops the test at
        // once.
        ASSERT_FALSE(visited.contains(Form.CurrentField())) << Form.CurrentField();
        visited << Form.CurrentField();
        EXPECT_TRUE(EditorIsInSight()) << Form.CurrentField();
        EXPECT_TRUE(MouseFindsTheField()) << Form.CurrentField();
    }
    ASSERT_FALSE(visited.isEmpty());

    // And back, in the smallest zoom, where an editor is larger than its field.
    for (qreal zoom = 0; zoom != Form.View().Skala(); Form.View().Pomniejsz())
        zoom = Form.View().Skala();
    // No field is open after the last Tab, so the way back starts by going straight to the last
    // field visited.
    IdzDoPolaKomunikatu(IdPola(visited.last()), &Form.Document());
    for (auto field = visited.crbegin(); field != visited.crend(); ++field, PressKey(Qt::SHIFT | Qt::Key_Backtab)) {
        ASSERT_EQ(Form.CurrentField(), *field);
        EXPECT_TRUE(EditorIsInSight()) << *field;
    }
    EXPECT_FALSE(Form.Document().Dane().Zmieniony);
    EXPECT_THAT(Messages.Texts, testing::IsEmpty());
}

TEST_P(EveryForm, ANoteStandsBelowItsFieldAndNeverOverItsBoxesOrWhatWasJustTyped) {
    constexpr int gap = 5;
    // Without a delay one round of processEvents() is enough for the note to appear, and the walk
    // need not wait in real time.
    Form.Editing().findChild<QTimer*>("Timer1")->setInterval(0);
    QWidget& note = Form.Part("Panel_opisPola");
    int notes = 0;
    TNrPola previous;
    for (PressKey(Qt::Key_Tab); Form.CurrentField() != 0; PressKey(Qt::Key_Tab)) {
        const TNrPola field = Form.Editing().Pole().Klucz;
        // Hands over the field of the step before and remembers this one. In the first step its
        // number is 0, which is tested further down.
        const TNrPola before = std::exchange(previous, field);
        QApplication::processEvents();
        // A field may have no note; the count checked at the end makes sure that some had one.
        if (!note.isVisible())
            continue;
        ++notes;
        SCOPED_TRACE(field.Pole);
        const QRect place = note.geometry();
        const QRect editor = Form.Editing().WidocznyPanel()->geometry();
        const QRect page = Form.Page().rect();
        EXPECT_TRUE(page.contains(place));
        EXPECT_FALSE(place.intersects(editor));
        const auto covers = [&](TNrPola other) {
            return std::ranges::any_of(Boxes(other), [&](const QRect& box) { return box.intersects(place); });
        };
        EXPECT_FALSE(covers(field)) << "covers its own box";

        // The place expected when nothing is in the way. For an editor whose last row is 119 the
        // note begins at 119 + 1 + 5 = 125. It is then pushed back into the page: a note 300 wide
        // on a page 1000 wide begins at 700 at most.
        QRect below(editor.x(), editor.bottom() + 1 + gap, place.width(), place.height());
        below.moveTo(std::clamp(below.x(), 0, page.width() - below.width()),
                     std::clamp(below.y(), 0, page.height() - below.height()));
        const QList<QRect> ownBoxes = Boxes(field);
        // Allowed means that the place clears the editor, the tool panel and the field's own
        // boxes; free, below, means that it hides no other field either.
        const bool belowIsAllowed =
            !below.intersects(editor) && !below.intersects(Form.Part("Panel1").geometry()) &&
            std::ranges::none_of(ownBoxes, [&](const QRect& box) { return box.intersects(below); });
        const QList<QRect> boxes = BoxesOfThePage();
        const bool belowIsFree =
            belowIsAllowed && std::ranges::none_of(boxes, [&](const QRect& box) { return box.intersects(below); });
        if (belowIsFree) {
            EXPECT_EQ(place.topLeft(), below.topLeft()) << "not below, where it would hide no field";
        }
        // Where nothing is free, below spares what was just typed unless it hides that too.
        const bool onThePage =
            before.Pole != 0 && Form.Document().DajPolozeniePola(before).Strona == Form.View().Strona();
        if (belowIsAllowed && onThePage &&
            std::ranges::none_of(Boxes(before), [&](const QRect& box) { return box.intersects(below); })) {
            EXPECT_FALSE(covers(before)) << "covers " << before.Pole << ", just typed";
        }
    }
    EXPECT_GT(notes, 0);
}

// The module name becomes part of the test's name, so a failure tells its form. GoogleTest takes
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(, EveryForm, testing::ValuesIn(InstalledForms()),
                         [](const auto& test) { return test.param.toStdString(); });

TEST(EveryFormModule, IsInstalled) {
    EXPECT_GE(InstalledForms().size(), 12);
}

} // namespace
