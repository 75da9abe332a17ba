/*
 * Copies a form module into the program directory, scans for it and opens it while the fixture is
 * being built, so that each test body starts with the window open.
 */
#include "formdoc/program/skan_modulow.h"
#include "formwin/okno_formularza.h"
#include "tests/formwin/support/form_window_test.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class TrialForm : public FormWindowTest {
protected:
    FormDriver Open() {
        QFile::copy(BuildPath("tests/formwin/window/trial_form/F_TRIAL.F_I"), Program.Path("F_TRIAL.F_I"));
        SkanujModuly();
        return OpenForm("F_TRIAL", "trial");
    }

    FormDriver Form = Open();
};

TEST_F(TrialForm, SaysOnceThatItIsATestEdition) {
    Form.Window().hide();
    Form.Window().show();
    Settle();
    EXPECT_THAT(Messages.Texts, ElementsAre("Formularz Próbny to wersja testowa !"));
}

TEST_F(TrialForm, F2PutsAChosenTextIntoTheEditorAsIfItWereTyped) {
    Form.Click(2);
    EXPECT_FALSE(Form.Part("button_wybor").isVisible());
    Form.Fill(1, "j");
    InNextDialog([](QDialog& dialog) {
        // One step down lands on "Żyto=Z", of which only the part after the equals sign goes into
        // the editor.
        QTest::keyClick(dialog.findChild<QLineEdit*>(), Qt::Key_Down);
        dialog.accept();
    });
    PressKey(Qt::Key_F2);
    EXPECT_EQ(Form.EditorText(), "Z");
    // The document keeps "j" until Tab stores the editor's text.
    EXPECT_EQ(Form.Value(1), "j");
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(Form.Value(1), "Z");
}

} // namespace
