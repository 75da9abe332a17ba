#include "formdoc/dokument/custom_formul.h"
#include "formwin/edycja/edycja_pol.h"
#include "formwin/widok/widok_formularza.h"
#include "tests/formwin/support/form_window_test.h"

#include <QApplication>
#include <gmock/gmock.h>

namespace {

class EveryForm : public FormWindowTest, public testing::WithParamInterface<const char*> {
protected:
    /// The control that has the keyboard is whole in the view and clear of the tool panel.
    bool EditorIsInSight() const {
        const QWidget* focused = QApplication::focusWidget();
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
        return found == field.Klucz || Form.Document().DajKopiePola(found).contains(field.Klucz);
    }

    FormDriver Form = OpenForm(GetParam(), "key");
};

TEST_P(EveryForm, TabWalksItsFieldsInSightAndChangesNothing) {
    Form.Document().Dane().Zmieniony = false;
    QList<int> visited;
    for (PressKey(Qt::Key_Tab); Form.CurrentField() != 0; PressKey(Qt::Key_Tab)) {
        ASSERT_FALSE(visited.contains(Form.CurrentField())) << Form.CurrentField();
        visited << Form.CurrentField();
        EXPECT_TRUE(EditorIsInSight()) << Form.CurrentField();
        EXPECT_TRUE(MouseFindsTheField()) << Form.CurrentField();
    }
    ASSERT_FALSE(visited.isEmpty());

    // And back, in the smallest zoom, where an editor is larger than its field.
    for (qreal zoom = 0; zoom != Form.View().Skala(); Form.View().Pomniejsz())
        zoom = Form.View().Skala();
    IdzDoPolaKomunikatu(IdPola(visited.last()), &Form.Document());
    for (auto field = visited.crbegin(); field != visited.crend(); ++field, PressKey(Qt::SHIFT | Qt::Key_Backtab)) {
        ASSERT_EQ(Form.CurrentField(), *field);
        EXPECT_TRUE(EditorIsInSight()) << *field;
    }
    EXPECT_FALSE(Form.Document().Dane().Zmieniony);
    EXPECT_THAT(Messages.Texts, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, EveryForm,
                         testing::Values("F_PIT36", "F_PIT37", "F_PIT28", "F_PIT28A", "F_PIT28B", "F_PITC", "F_PITD",
                                         "F_PITM", "F_PITO", "F_NIP1", "F_NIP3", "F_BPW2"),
                         [](const auto& test) { return std::string(test.param); });

} // namespace
