/*
 * Drives a form window by keyboard and mouse and checks what editing leaves in the document, the
 * editor and the message log. The fixture opens a form before each test, and its helpers read a
 * stored amount, the description of the current field and whether a correction was asked for.
 * Answers to message boxes are queued with WillAnswer before the step that raises them, and work
 * in a modal dialog is arranged with InNextDialog beforehand. The FieldDate test stands apart and
 * calls the date parser without a window.
 */
#include "arvlib/controls/edytor_pola.h"
#include "arvlib/controls/kalendarz.h"
#include "arvlib/controls/okna.h"
#include "arvlib/core/liczby.h"
#include "arvlib/core/slownik.h"
#include "dialogs/pomoc/okno_html.h"
#include "dialogs/pomoc/pomoc.h"
#include "dialogs/pomoc/widok_stron.h"
#include "dialogs/slowniki/slowniki_programu.h"
#include "formdoc/dokument/custom_formul.h"
#include "formdoc/program/dane_globalne.h"
#include "formwin/edycja/data_pola.h"
#include "formwin/edycja/edycja_pol.h"
#include "formwin/okno_formularza.h"
#include "formwin/widok/widok_formularza.h"
#include "tests/formwin/support/form_window_test.h"

#include <QLabel>
#include <QScopedValueRollback>
#include <QTest>
#include <QToolButton>
#include <gmock/gmock.h>

#include <tuple>

using platform::Answer;
using testing::ElementsAre;

namespace {

class Editing : public FormWindowTest {
protected:
    // Parses the stored text and prints it again with two decimals and a point, so that a
    // comparison with 5206.68 does not depend on how the field writes its amounts.
    QString Amount(int field) const { return platform::FormatReal(KwotaZTekstu(Form.Value(field)), 2); }
    // Holds for exactly one message in the log; a second question, or an earlier message left
    // there, makes it false.
    bool AskedToCorrect() const { return Messages.Texts.size() == 1 && Messages.Texts[0].endsWith("Czy poprawisz ?"); }

    // The panel need not be up as soon as a field is entered, so this waits for it. An empty text
    // means that it did not appear in time.
    QString Description() const {
        QWidget& panel = Form.Part("Panel_opisPola");
        return QTest::qWaitFor([&] { return panel.isVisible(); }) ? panel.findChild<QLabel*>()->text() : QString();
    }

    // A member of the derived class is initialised after the base constructor, so the frame is
    // already shown and active when the form opens in it.
    FormDriver Form = OpenForm();
};

TEST_F(Editing, TheTaxFollowsWhatIsTypedWithTheKeyboardAlone) {
    PressKey(Qt::CTRL | Qt::Key_2);
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(Form.CurrentField(), 42);
    PressKey(Qt::Key_Tab);
    PressKey(Qt::Key_Tab);
    TypeText("31000");
    PressKey(Qt::Key_Tab);
    TypeText("600+400");
    PressKey(Qt::Key_Tab);

    EXPECT_EQ(Form.CurrentField(), 46);
    // 600+400 counts as 1 000, and 31 000 - 1 000 leaves 30 000 in the field that Tab has reached.
    EXPECT_EQ(Form.EditorText(), "30000,00");
    // 19 % of 30 000, less 493,32: 5 700 - 493,32.
    EXPECT_EQ(Amount(109), "5206.68");

    // Going back shows the formula as it was typed, not its result. What is typed next replaces it
    // whole, so 11000 is not appended to it.
    PressKey(Qt::SHIFT | Qt::Key_Backtab);
    EXPECT_EQ(Form.EditorText(), "600+400");
    TypeText("11000");
    // Escape commits what was typed, as Tab does, but then closes the editor and gives the focus
    // back to the view.
    PressKey(Qt::Key_Escape);
    // 19 % of 31 000 - 11 000, less 493,32: 3 800 - 493,32.
    EXPECT_EQ(Amount(109), "3306.68");
    EXPECT_FALSE(Form.Part("Panel_poleFormul").isVisible());
    EXPECT_TRUE(Form.View().hasFocus());
    EXPECT_THAT(Messages.Texts, ElementsAre());
}

TEST_F(Editing, TabGoesThroughAStackOfSubFieldsBeforeItsMainField) {
    Form.Click(105);
    QList<int> visited;
    // The field is noted before Tab is pressed, so the first entry is where the click led: on 105
    // it opens the sub-field 305. The main field comes last.
    for (int step = 0; step < 3; ++step, PressKey(Qt::Key_Tab))
        visited << Form.CurrentField();
    EXPECT_THAT(visited, ElementsAre(305, 306, 105));
}

TEST_F(Editing, AFaultyFormulaIsKeptForCorrection) {
    Form.Click(44);
    TypeText("100+(20");
    Messages.WillAnswer(Answer::Yes);
    // Leaving the field raises the question. Yes cancels the move: field 44 and its page stay, and
    // nothing is stored yet.
    Form.Click(12);

    EXPECT_TRUE(AskedToCorrect());
    EXPECT_EQ(Form.CurrentField(), 44);
    EXPECT_EQ(Form.View().Strona(), 2);
    EXPECT_EQ(Form.Value(44), "");

    // The caret is still behind the faulty text, so these keys complete it to 100+(20*2), which is
    // 100 + 40 = 140. The field keeps the formula for later editing beside its amount.
    TypeText("*2)");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Amount(44), "140.00");
    EXPECT_EQ(Form.EditorText(), "100+(20*2)");
}

TEST_F(Editing, AFaultyDateIsKeptForCorrectionOrStoredAsTyped) {
    Messages.WillAnswer(Answer::Yes);
    // February has no 31st day. Enter raises the question, and Yes leaves the text in the editor
    // and the field empty.
    Form.Fill(14, "31-02-1968");
    EXPECT_TRUE(AskedToCorrect());
    EXPECT_EQ(Form.EditorText(), "31-02-1968");
    EXPECT_EQ(Form.Value(14), "");

    // No stores the text as it stands and lets Tab go on to 15. A faulty NIP is treated otherwise:
    // it is not stored even after No.
    Messages.WillAnswer(Answer::No);
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(Form.Value(14), "31-02-1968");
    EXPECT_EQ(Form.CurrentField(), 15);
}

TEST_F(Editing, TurningThePageCommitsUnlessThePersonGoesBackToCorrect) {
    Form.Click(44);
    TypeText("(5000");
    Messages.WillAnswer(Answer::Yes);
    ClickOn(Form.Part("button_strNast"));
    EXPECT_EQ(Form.View().Strona(), 2);
    EXPECT_EQ(Form.Part("ButtonNrStr1").property("text"), "2");

    TypeText(")");
    // With its bracket closed, (5000) is worth 5 000, so the shortcut commits it without a
    // question and closes the editor; the amount also reaches field 108.
    PressKey(Qt::CTRL | Qt::Key_N);
    EXPECT_EQ(Amount(108), "5000.00");
    EXPECT_FALSE(Form.Part("Panel_poleFormul").isVisible());

    // On the way back the editor opens again and takes the focus without a click.
    PressKey(Qt::CTRL | Qt::Key_B);
    EXPECT_TRUE(Form.Editing().EdytorPola().hasFocus());
}

TEST_F(Editing, BoxesAreTickedByClickAndSpace) {
    const auto ticked = [this](int field) {
        // Starts from the box numbers 1 to 3 and drops those whose flag is not set in the field's
        // value.
        QList<int> boxes{1, 2, 3};
        boxes.removeIf([&](int box) { return !FlagaPola(Form.Value(field), box); });
        return boxes;
    };
    Form.Click(6, 2);
    EXPECT_THAT(ticked(6), ElementsAre(2));
    // The arrow moves from box 2 to box 3 and ticks nothing. Space then ticks 3 and clears 2, as
    // the boxes of field 6 exclude each other.
    PressKey(Qt::Key_Right);
    EXPECT_THAT(ticked(6), ElementsAre(2));
    PressKey(Qt::Key_Space);
    EXPECT_THAT(ticked(6), ElementsAre(3));

    // The boxes of 42 are independent: ticking 2 leaves 1 ticked, and a second click on 2 clears
    // that box alone.
    Form.Click(42, 1);
    Form.Click(42, 2);
    EXPECT_THAT(ticked(42), ElementsAre(1, 2));
    Form.Click(42, 2);
    EXPECT_THAT(ticked(42), ElementsAre(1));
}

TEST_F(Editing, TheButtonsOfABoxFollowItAndCoverNothingBeforeIt) {
    Form.Click(6, 2);
    const QWidget& panel = Form.Part("Panel_przelFormul");
    const QWidget& box = Form.Part("check_przelFormul");
    const QRect field = Form.View().PikselePola({IdPola(6), 2});
    const QList<QToolButton*> buttons = panel.findChildren<QToolButton*>();
    // Without a visible button the loop below would check nothing and still pass.
    ASSERT_TRUE(std::ranges::any_of(buttons, [](const QToolButton* button) { return button->isVisible(); }));

    // The box's own position is relative to its parent, so it is mapped to the page before it is
    // compared with the panel. Equal left edges mean that no part of the panel stands before the
    // box.
    EXPECT_EQ(panel.x(), box.mapTo(&Form.Page(), QPoint()).x());
    EXPECT_LE(panel.x(), field.left());
    // With the field's left edge at 100, the panel may begin at 98, 99 or 100.
    EXPECT_GT(panel.x(), field.left() - 3) << "only the box's frame stands before the field";
    for (const QToolButton* button : buttons) {
        if (button->isVisible()) {
            // QRect::right() is the last pixel column inside the box, so that is the leftmost
            // place where a button may begin.
            EXPECT_GE(button->x(), box.geometry().right()) << button->objectName().toStdString();
        }
    }
}

TEST_F(Editing, SubFieldsHaveStackedEditors) {
    Form.Click(105);
    EXPECT_EQ(Form.CurrentField(), 305);
    tEdit_formul& first = Form.Editing().EdytorPola(IdPola(305));
    tEdit_formul& second = Form.Editing().EdytorPola(IdPola(306));
    // bottom() is the last row inside the first editor, so a greater y means that the two share no
    // row.
    EXPECT_GT(second.y(), first.geometry().bottom());

    TypeText("(70");
    Messages.WillAnswer(Answer::Yes);
    // The click on the second editor commits the first. Yes gives the focus back to the first, so
    // the bracket typed next completes (70) there.
    ClickOn(second);
    EXPECT_TRUE(AskedToCorrect() && first.hasFocus());

    TypeText(")");
    ClickOn(second);
    EXPECT_EQ(Form.CurrentField(), 306);
    EXPECT_EQ(Amount(305), "70.00");

    // Field 98 needs a single editor. The second one of the stack must be put away, and the keys
    // must reach the editor of the new field.
    Form.Click(98);
    TypeText("1");
    EXPECT_FALSE(second.isVisible());
    EXPECT_EQ(Form.EditorText(), "1");
}

TEST_F(Editing, EnterBreaksTheLineOfALongField) {
    Form.Click(124);
    const QWidget& editor = Form.Editing().EdytorPola();
    // Even the editor's bottom left corner lies over field 124, so the editor does not spill onto
    // a field below it.
    EXPECT_EQ(Form.View().PoleWPunkcie(editor.mapTo(&Form.Page(), editor.rect().bottomLeft())).Klucz, IdPola(124));
    TypeText("Polna 1");
    PressKey(Qt::Key_Return);
    TypeText("Łódź");
    PressKey(Qt::Key_Tab);
    // Enter did not commit here but broke the line, and the break is stored as a carriage return
    // with a line feed.
    EXPECT_EQ(Form.Value(124), "Polna 1\r\nŁódź");
}

TEST_F(Editing, TheToolPanelNeverHidesTheDescription) {
    // Going down the page, field after field stops just above the panel.
    Form.Click(12);
    for (int step = 0; step < 40; ++step) {
        PressKey(Qt::Key_Tab);
        // Description() also waits for the panel. The place of a hidden panel would prove nothing,
        // so the test stops when no text comes.
        ASSERT_NE(Description(), "");
        EXPECT_FALSE(NaEkranie(Form.Part("Panel_opisPola")).intersects(Form.Window().ObszarPaneluNarzedzi()))
            << Form.CurrentField();
    }
}

TEST_F(Editing, TheDescriptionStandsByItsFieldAndHidesNoOther) {
    // Below, each of these would hide the caption or the fields that follow.
    const std::pair<int, int> fields[] = {{2, 0}, {7, 0}, {6, 1}, {36, 0}, {44, 0}, {12, 0}};
    for (const auto& [field, box] : fields) {
        SCOPED_TRACE(field);
        Form.Click(field, box);
        ASSERT_NE(Description(), "");
        const QRect note = Form.Part("Panel_opisPola").geometry();
        // Box 0 stands for a field with a text editor; other numbers are tick boxes, which are
        // edited in a panel of their own.
        const QRect editor = Form.Part(box == 0 ? "Panel_poleFormul" : "Panel_przelFormul").geometry();
        EXPECT_FALSE(note.intersects(editor));
        EXPECT_TRUE(Form.Page().rect().contains(note));
        const int page = Form.View().Strona();
        for (int other = 1; other <= 200; ++other) {
            // A field on another page cannot be hidden here, so its page is compared before its
            // pixels are asked for.
            if (other != field && Form.Document().DajPolozeniePola(IdPola(other), 0).Strona == page) {
                EXPECT_FALSE(note.intersects(Form.View().PikselePola({IdPola(other)}))) << "covers " << other;
            }
        }
    }
}

TEST_F(Editing, TheDescriptionFollowsTheFieldUntilItIsSwitchedOff) {
    Form.Click(12);
    EXPECT_TRUE(Description().contains("Nazwisko"));
    QWidget& panel = Form.Part("Panel_opisPola");

    const QPoint corner = panel.pos();
    // The panel follows the mouse by the distance dragged: from (9, 9) to (39, 49) is (30, 40),
    // whatever point of it was gripped.
    MouseDown(Form.Page(), corner + QPoint(9, 9));
    MouseMove(Form.Page(), corner + QPoint(39, 49));
    MouseUp(Form.Page(), corner + QPoint(39, 49));
    EXPECT_EQ(panel.pos(), corner + QPoint(30, 40));

    // The button does more than hide the panel: it also clears PokazujOpisyPol, the program-wide
    // setting.
    ClickOn(Form.Part("button_zamknijOpis"));
    EXPECT_FALSE(panel.isVisible());
    EXPECT_FALSE(DaneGlobalne().PokazujOpisyPol);

    // A sub-field has no printed caption to go by.
    Form.Click(105);
    // The description appears although PokazujOpisyPol is false by now. It is the text of 305, the
    // sub-field to which a click on 105 leads.
    EXPECT_EQ(Description(), "105a. Wydatki mieszkaniowe przypadające na podatnika.");
    ClickOn(Form.Part("button_zamknijOpis"));
    EXPECT_FALSE(panel.isVisible());
    EXPECT_FALSE(DaneGlobalne().PokazujOpisyPol);
}

TEST_F(Editing, TheCalendarStartsFromTheTypedDateAndCommitsTheChosenOne) {
    Form.Click(44);
    EXPECT_FALSE(Form.Part("button_data").isVisible());
    Form.Click(14);
    EXPECT_TRUE(Form.Part("button_data").isVisible());

    TypeText("9.3.1968");
    // Arranged before Ctrl+D is pressed, since that call does not return until the calendar has
    // closed.
    InNextDialog([this](QDialog& dialog) {
        auto& calendar = dynamic_cast<TKalendarz&>(dialog);
        // The typed text was not committed yet. The calendar takes it from the editor and reads it
        // day first, without leading zeros.
        EXPECT_EQ(calendar.DajDate(), QDate(1968, 3, 9));
        // The form window must refuse to close while its calendar is open, or the chosen date
        // would have no field to go to.
        EXPECT_FALSE(Form.Window().close());
        calendar.UstawDate({1970, 12, 1});
        calendar.accept();
    });
    PressKey(Qt::CTRL | Qt::Key_D);
    // Accepting the dialog stores the date in the document in the field's own format, with zeros
    // filled in: 1 December gives 01-12.
    EXPECT_EQ(Form.Value(14), "01-12-1970");
}

TEST(FieldDate, IsReadInTheFormsFormat) {
    // The order of day, month and year comes from the format, while the separators may differ:
    // slashes or dots are read where it has dashes.
    EXPECT_EQ(DataZTekstuPola("2001/04/30", "yyyy-mm-dd"), QDate(2001, 4, 30));
    // The year 00 is read as 2000, which is a leap year, so 29 February exists. In the same way 01
    // below gives 2001.
    EXPECT_EQ(DataZTekstuPola("29.02.00", "dd-mm-yy"), QDate(2000, 2, 29));
    EXPECT_EQ(DataZTekstuPola("30-04-01", "dd-mm-yy"), QDate(2001, 4, 30));
    // The last one is laid out properly, but April has 30 days; 30-04 lacks its year.
    for (const char* unreadable : {"", "jutro", "30-04", "31-04-2001"})
        EXPECT_FALSE(DataZTekstuPola(unreadable, "dd-mm-yyyy").isValid()) << unreadable;
}

TEST_F(Editing, AnApprovedAndPrintedFormIsChangedOnlyWithConsent) {
    Form.Document().Zatwierdzony = true;
    Form.Document().UstawBylWydruk(true);
    // This click raises the question about the approval with no answer queued, and the box stays
    // clear. That is the first of the four messages.
    Form.Click(8, 2);
    EXPECT_FALSE(FlagaPola(Form.Value(8), 2));

    Form.Click(12);
    for (const Answer answer : {Answer::Yes, Answer::No, Answer::Yes})
        Messages.WillAnswer(answer);
    // The letter a raises two questions: Yes settles the approval, No refuses the change after
    // printing, and the letter is lost. The b asks about the printing alone, gets Yes and goes in,
    // and c goes in unasked. Hence bc, and three messages after the one from the click.
    TypeText("abc");

    EXPECT_EQ(Form.EditorText(), "bc");
    const QString approved = "Ten formularz jest już zatwierdzony !\n\nCzy ma być ponownie edytowany ?";
    const QString printed = "Ten formularz był już wydrukowany !\n\nCzy ma być ponownie edytowany ?";
    EXPECT_THAT(Messages.Texts, ElementsAre(approved, approved, printed, printed));
}

TEST_F(Editing, AReadOnlyFormIgnoresClicksAndOffersToUnlock) {
    const FormDriver preview = OpenForm("F_PIT37", "podglad", tFlagaOkna::Mdi | tFlagaOkna::TylkoPodglad);
    const auto* unlock = preview.Window().findChild<QAction*>("Odblokujedycje");
    preview.Click(12);
    EXPECT_EQ(preview.CurrentField(), 0);
    EXPECT_TRUE(unlock->isVisible());

    // Going to the field as from a message opens it for viewing, which the click above did not do.
    IdzDoPolaKomunikatu(IdPola(12), &preview.Document());
    Messages.WillAnswer(Answer::No);
    Messages.WillAnswer(Answer::Yes);
    // The a gets No and is lost; the b gets Yes, which unlocks the form, so it goes in and the
    // action that unlocks is hidden.
    TypeText("ab");
    EXPECT_EQ(preview.EditorText(), "b");
    EXPECT_EQ(Messages.Texts.value(0), "Ten formularz można tylko przeglądać. Czy odblokować edycję ?");
    EXPECT_FALSE(unlock->isVisible());
}

TEST_F(Editing, TheEditorFollowsAValueChangedBeneathItButKeepsTypingOtherwise) {
    Form.Click(12);
    TypeText("Kowal");
    // A change in another field and a full recalculation must not refresh the editor, whose text
    // is not in the document yet.
    Form.Document().UstawWartosc(IdPola(13), "Jan");
    Form.Document().ObliczCaly();
    Settle();
    EXPECT_EQ(Form.EditorText(), "Kowal");

    // A new value for the field being edited does win over the typed text, so that the editor
    // never shows something older than its field.
    Form.Document().UstawWartosc(IdPola(12), "Nowak");
    Settle();
    EXPECT_EQ(Form.EditorText(), "Nowak");
}

TEST_F(Editing, AFieldHasItsDictionaryWhileTheyAreSwitchedOn) {
    Form.Click(13);
    EXPECT_NE(Form.Editing().EdytorPola().GetNazwaSlownika(), "");
    Form.Click(44);
    EXPECT_EQ(Form.Editing().EdytorPola().GetNazwaSlownika(), "");

    // The setting is global, so the rollback restores it when the test ends, by whatever way. The
    // field is then entered again to meet the new setting.
    const QScopedValueRollback off(AutoSlownik, false);
    Form.Click(13);
    EXPECT_EQ(Form.Editing().EdytorPola().GetNazwaSlownika(), "");
}

TEST_F(Editing, AWordTypedInOneFieldIsCompletedInThoseOfItsDictionary) {
    const TSlownikiProgramu dictionaries;
    UstawSlowniki(true, Program.Path());
    const QScopedValueRollback remembering(AutoZapamSlow, true);
    Form.Click(13);
    TypeText("Xymena");
    // The same editor goes on to a field of another dictionary.
    Form.Click(15);
    TypeText("Xy");
    EXPECT_EQ(Form.EditorText(), "Xy");

    // Field 25 uses the same dictionary as 13, so Xy is completed there to the remembered Xymena,
    // which Tab commits.
    Form.Click(25);
    TypeText("Xy");
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(Form.Value(25), "Xymena");
}

TEST_F(Editing, AFieldWithAProcedureRunsItByKeyAndButton) {
    Form.Click(44);
    PressKey(Qt::Key_F6);
    EXPECT_FALSE(Form.Part("button_funkcje").isVisible());
    EXPECT_THAT(Messages.Texts, ElementsAre());

    // It warns about the limit of the costs, and then shows the field's help.
    Form.Click(45);
    const std::function<void()> ways[] = {[] { PressKey(Qt::Key_F2); }, [] { PressKey(Qt::Key_F6); },
                                          [this] { ClickOn(Form.Part("button_funkcje")); }};
    for (const auto& run : ways) {
        // Cleared in each round, so the first message is the warning of this way and not one left
        // by the way before.
        Messages.Texts.clear();
        // The help is modal, so its closing is arranged before the procedure runs; otherwise run()
        // would not return.
        InNextDialog(&QDialog::reject);
        run();
        EXPECT_TRUE(Messages.Texts.value(0).contains("koszt", Qt::CaseInsensitive));
    }
}

TEST_F(Editing, F1OpensTheFormsHelpWhichGoesWithTheWindow) {
    Form.Click(44);
    PressKey(Qt::Key_F1);
    // The pointer becomes null if the help window is deleted, so the wait below accepts a window
    // that was hidden as well as one that is gone.
    const QPointer<QWidget> help = OknoPomocy();
    ASSERT_TRUE(help && help->isVisible());

    Form.Window().ZamknijBezPytania();
    EXPECT_TRUE(QTest::qWaitFor([&help] { return !help || !help->isVisible(); }));
    EXPECT_THAT(Messages.Texts, ElementsAre());
}

TEST_F(Editing, F1OnAFormWhoseModuleNamesNoTopicsOpensTheFormsOwn) {
    const std::tuple<const char*, int, const char*> forms[] = {
        {"F_PITC", 5, "PIT2000.HTM#PITC"},     {"F_PITM", 9, "PIT2000.HTM#PITM"},
        {"F_PIT28A", 9, "F_PIT28.HTM#PIT28A"}, {"F_PIT28B", 22, "F_PIT28.HTM#PIT28B"},
        {"F_NIP1", 9, "F_NIP1.HTM"},           {"F_BPW2", 1, "F_BPW2.HTM"},
    };
    for (const auto& [module, field, topic] : forms) {
        const FormDriver form = OpenForm(module, "key");
        form.Click(field);
        PressKey(Qt::Key_F1);
        ASSERT_NE(OknoPomocy(), nullptr) << module;
        EXPECT_EQ(OknoPomocy()->Widok().Adres(), topic) << module;
        EXPECT_TRUE(form.Window().findChild<QAction*>("PomocDlaFormul")) << module;
        // The help goes with its window, so the next module has to open its own and cannot pass
        // with the page of this one.
        form.Window().ZamknijBezPytania();
    }
    EXPECT_THAT(Messages.Texts, ElementsAre());
}

TEST_F(Editing, AnswersTheTextCommandsOfAProcedure) {
    TOknoFormularza& window = Form.Window();
    // WykonajPolecenie answers with a number. For a window or a document it is an address, which
    // NaAdres turns back into a pointer; for GPF the low word leads to a record. Commands are
    // taken in small letters too.
    EXPECT_EQ(NaAdres<QWidget>(window.WykonajPolecenie("gfwh 45")), &window);
    EXPECT_EQ(NaAdres<TOknoFormularza>(window.WykonajPolecenie("GOF")), &window);
    EXPECT_EQ(NaAdres<TCustomFormul>(window.WykonajPolecenie("GF")), &Form.Document());
    EXPECT_NE(platform::BlockRecord<tDeskryptorDostepu>(MlodszeSlowo(window.WykonajPolecenie("GPF"))), nullptr);
    EXPECT_EQ(window.WykonajPolecenie("WH"), 0);
}

} // namespace
