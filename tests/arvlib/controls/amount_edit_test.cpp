/*
 * Drives the amount field by keyboard and focus changes in a real dialog, with a second field to
 * move to, and checks its value, its edited text and its displayed text. Error messages land in a
 * log, so a test can count them. The last two tests need no dialog: one types into a number field
 * with a range, the other calls the formatting function directly.
 */
#include "arvlib/controls/edycja.h"
#include "arvlib/controls/format_liczby.h"
#include "tests/support/input.h"
#include "tests/support/message_log.h"
#include "tests/support/printers.h"

#include <QBoxLayout>
#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// The layout hands both fields to the dialog, which deletes them. The log is declared before the
// dialog and so outlives it, catching messages up to the end.
class AmountEdit : public testing::Test {
protected:
    AmountEdit() {
        edit->SetNumEdit(true);
        edit->SetDisplayFormat(",0.00 zł");
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(edit);
        layout->addWidget(other);
        ShowActive(dialog);
    }

    // Selecting first makes the typed text replace the old; an empty text just tabs away.
    void TypeAndTab(const QString& text) {
        edit->setFocus();
        edit->selectAll();
        TypeText(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    MessageLog messages;
    QDialog dialog;
    TARVEdit* edit = new TARVEdit;
    QLineEdit* other = new QLineEdit;
};

// Without WholeZloty the value is rounded to grosze, 2,675 to 2,68. With it the grosze are cut
// towards zero: 123,999 gives 123 and -12,75 gives -12. The quotient 1,05/0,05 must still give 21,
// not 20 from a result a hair too small. Zero leaves both texts empty.
TEST_F(AmountEdit, TurnsAFormulaIntoItsValueOnLeaving) {
    const struct {
        const char* Typed;
        bool WholeZloty;
        Real Value;
        const char* Edited;
        const char* Shown;
    } cases[] = {
        {"1000+234,5", false, 1234.5L, "1234,5", "1 234,50 zł"},
        {"2,675", false, 2.68L, "2,68", "2,68 zł"},
        {"100+23,999", true, 123, "123", "123,00 zł"},
        {"-12,75", true, -12, "-12", "-12,00 zł"},
        {"1,05/0,05", true, 21, "21", "21,00 zł"},
        {"5-5", false, 0, "", ""},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.Typed);
        edit->ObcinanieGroszy = one.WholeZloty;
        TypeAndTab(one.Typed);
        EXPECT_TRUE(other->hasFocus());
        EXPECT_EQ(edit->Value(), one.Value);
        EXPECT_EQ(edit->text(), one.Edited);
        EXPECT_EQ(edit->TekstWyswietlany(), one.Shown);
    }
}

TEST_F(AmountEdit, ChangeHandlersSeeTheValueBeingTyped) {
    std::vector<Real> seen;
    QObject::connect(edit, &QLineEdit::textChanged, [&] { seen.push_back(edit->Value()); });
    TypeText(edit, "12");
    edit->SetValue(7);
    // Inside the handler the value already matches the new text: 1 after the first key, 12 after
    // the second.
    EXPECT_THAT(seen, ElementsAre(1, 12, 7));
}

// Four attempts bring four messages: Tab, Return, a focus change as if by mouse, and the check of
// the whole dialog. The message shows the formula in capitals while the field keeps what was
// typed.
TEST_F(AmountEdit, AWrongFormulaKeepsItsTextAndTheFocusUntilEscape) {
    edit->SetValue(5);
    TypeAndTab("abc");
    QTest::keyClick(edit, Qt::Key_Return);
    other->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(TARVCurrEdit::SprawdzWszystkie(dialog));
    EXPECT_EQ(messages.Texts, QStringList(4, "Błędny zapis: ABC\n\nProszę poprawić"));
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->text(), "abc");

    // Escape brings back the last good amount and leaves the dialog open.
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(edit->text(), "5");
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(AmountEdit, EscapeSelectsAnUntouchedAmountAndOnlyThenClosesTheDialog) {
    edit->SetValue(5);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(edit->selectedText(), "5");
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(AmountEdit, CancellingTheDialogDoesNotComplain) {
    TypeText(edit, "abc");
    dialog.reject();
    QApplication::processEvents();
    EXPECT_THAT(messages.Texts, ElementsAre());
}

TEST_F(AmountEdit, TheOwnerValidatesOnlyWhatWasTyped) {
    // This owner refuses everything, so leaving the field empty works because nothing was typed to
    // be checked.
    edit->OnValidate = [] { return false; };
    TypeAndTab("");
    EXPECT_TRUE(other->hasFocus());
    TypeAndTab("1");
    EXPECT_TRUE(edit->hasFocus());
}

TEST_F(AmountEdit, IsYellowWhileZero) {
    edit->SetColor(Qt::white);
    edit->SetColorZero(true);
    EXPECT_EQ(edit->palette().base().color(), Qt::yellow);
    TypeAndTab("1+1");
    EXPECT_EQ(edit->palette().base().color(), Qt::white);
}

// F2 runs OnSumator, which makes the total 10,3, and the typed 7 is then refused. F4 runs it again
// and sets the total to 0, which unlocks the field.
TEST_F(AmountEdit, IsLockedWhileItHoldsTheAddingDialogsTotal) {
    Real total = 0;
    edit->OnObliczSume = [&] { return total; };
    edit->OnSumator = [&] { edit->SetValue(total = total == 0 ? 0.1L + 10.2L : 0); };
    QTest::keyClick(edit, Qt::Key_F2);
    TypeText(edit, "7");
    EXPECT_EQ(edit->text(), "10,3");
    QTest::keyClick(edit, Qt::Key_F4);
    TypeText(edit, "7");
    EXPECT_EQ(edit->text(), "7");
}

TEST(NumberEdit, TakesOnlyANumberWithItsDecimalsAndClampsIt) {
    TEdycjaZlotych edit;
    // The x, the second comma and the third decimal are dropped, leaving -12,34; the range then
    // pulls the value to -10.
    TypeText(&edit, "-1x2,3,45");
    EXPECT_EQ(edit.text(), "-12,34");
    edit.UstawZakres(-10, 10);
    EXPECT_EQ(edit.TekstWyswietlany(), "-zł10,00");

    // Spaces are accepted and 1234,5 is clamped to 10. The refused "3x" leaves that value alone.
    EXPECT_TRUE(edit.SetText(" 1 234,5"));
    EXPECT_FALSE(edit.SetText("3x"));
    EXPECT_EQ(edit.GetText(), "10");
}

TEST(NumberFormat, FollowsThePattern) {
    EXPECT_EQ(FormatujWedlugWzorca(1234567.891L, ",0.00"), "1 234 567,89");
    EXPECT_EQ(FormatujWedlugWzorca(-123.5L, ",0.00%"), "-123,50%");
    EXPECT_EQ(FormatujWedlugWzorca(1200, "0.##"), "1200");
    // An amount that rounds to zero loses its minus sign.
    EXPECT_EQ(FormatujWedlugWzorca(-0.001L, "0.00 zł"), "0,00 zł");
}

} // namespace
