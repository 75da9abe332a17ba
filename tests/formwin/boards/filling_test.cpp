/*
 * Drives the boards of one form by keyboard and mouse, and checks that the document's value, the
 * text in the control and the place of the keyboard agree. SetUp() opens the boards on the form
 * that OpenForm() gives by default. A typed text reaches the document when its field is left, so
 * the tests press Tab or Return, or go to another field, before they read Form.Value(). Messages
 * collects the texts put to the user, and where a test depends on the answer, it sets it before
 * the step that raises the question.
 */
#include "arvlib/core/slownik.h"
#include "boards_fixture.h"
#include "formdoc/dokument/formularze.h"
#include "formwin/print/wydruk.h"
#include "formwin/widok/widok_formularza.h"
#include "platform/clock.h"

#include <QAction>
#include <QDialog>
#include <QPointer>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <gmock/gmock.h>

using platform::Answer;
using testing::ElementsAre;

namespace {

class Filling : public BoardsFixture {
protected:
    void SetUp() override { OpenBoards(OpenForm()); }

    // Jumps straight to the field instead of walking there with Tab, and lets the move settle
    // before the next key is typed.
    void GoTo(int field) const {
        Boards().IdzDoPola(IdPola(field));
        Settle();
    }
    // Reads the Qt property by name, so the type of the box does not matter, but the control has
    // to exist.
    bool Ticked(int field, int box) const { return Control(field, box)->property("checked").toBool(); }
};

// The employee of tests/returns/pit37.txt.
TEST_F(Filling, AWholeReturnIsTypedByKeyboardAlone) {
    // The values are typed loosely on purpose: bare digits for the date and the postal code, a
    // formula, and an amount with a blank and ",-". The table below holds what the form makes of
    // them.
    Fill(1, "123-456-32-18");
    TabTo(6, 1);
    PressKey(Qt::Key_Space);
    Fill(12, "Żółć");
    Fill(14, "01021970");
    Fill(22, "00950");
    Fill(44, "52000");
    Fill(45, "12*83,83");
    Fill(48, "4 500,-");
    Fill(98, "9729,20");
    Fill(112, "3170,37");
    Fill(404, "Polska");
    Fill(405, "Łódź, Polna 1");
    Fill(406, "90-001");
    Fill(407, "Łódź");
    // Stores field 407, which still has the keyboard, before the values are read.
    PressKey(Qt::Key_Return);

    // 12 * 83,83 = 1005,96 in 45. Then 52000 - 1005,96 - 9729,20 = 41264,84 in 100, which 108
    // rounds to the whole 41265.
    const std::pair<int, QString> expected[] = {{12, "Żółć"},
                                                {14, "01-02-1970"},
                                                {22, "00-950"},
                                                {45, "1005,96"},
                                                {47, ""},
                                                {100, "41264,84"},
                                                {108, "41265"},
                                                // 5726,52 + 30 % of 41265 - 32736
                                                {109, "8285,22"},
                                                // 8285,22 - 3170,37 = 5114,85, to ten groszy
                                                {120, "5114,90"},
                                                // less 4500 of advances
                                                {122, "614,90"},
                                                {124, "Polska , Łódź, Polna 1\r\n90-001 Łódź"}};
    // Letter case is left out of the comparison.
    for (const auto& [field, value] : expected)
        EXPECT_EQ(Form.Value(field).toUpper(), value.toUpper()) << field;
    // Tick boxes have a number other than 0 and no text to compare. Each other control, calculated
    // ones included, has to show exactly what the document holds.
    for (const TKontrolkaPola* control : Controls()) {
        if (const int field = control->Klucz().Pole; control->NrPrz() == 0) {
            EXPECT_EQ(Shown(field), Form.Value(field)) << field;
        }
    }
    EXPECT_TRUE(Ticked(6, 1));
    EXPECT_THAT(Messages.Texts, ElementsAre());

    // Back in its field, the formula is there to be changed.
    TabTo(45, 0, Qt::SHIFT | Qt::Key_Backtab);
    // The document holds the result, 1005,96, while the editor shows the text it was worked out
    // from.
    EXPECT_EQ(Shown(45), "12*83,83");
}

// Fields 404 to 407 are the parts of position 124. Once they are put together the parts read
// empty, so typing into one of them again would replace the whole address. Cancel leaves 124 as it
// was, Yes moves the keyboard to 124 to go on with the old text, and No starts afresh from the
// parts.
TEST_F(Filling, RetypingOnePartOfAComposedPositionAsksBeforeTheRestIsLost) {
    // The blank at the end matters: the town is later typed straight after it, which gives "90-001
    // Ustka".
    const QString address = "Polska , Polna 1\r\n90-001 ";
    GoTo(404);
    TypeText("Polska");
    Fill(405, "Polna 1");
    Fill(406, "90001");
    // Takes the keyboard out of the address, whose part 406 is found empty afterwards.
    Fill(125, "01032001");
    PressKey(Qt::Key_Return);
    ASSERT_EQ(Shown(406), "");
    EXPECT_THAT(Messages.Texts, ElementsAre());

    GoTo(406);
    Messages.WillAnswer(Answer::Cancel);
    TypeText("9");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Form.Value(124), address);

    Messages.WillAnswer(Answer::Yes);
    TypeText("9");
    EXPECT_EQ(QApplication::focusWidget(), Control(124));
    TypeText("Ustka");
    GoTo(404);
    EXPECT_EQ(Form.Value(124), address + "Ustka");

    Messages.WillAnswer(Answer::No);
    TypeText("Czechy");
    Fill(405, "Brno");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Form.Value(124).trimmed(), "Czechy , Brno");
    // One question for each of the three answers. After No, going on to 405 asks nothing more.
    EXPECT_EQ(Messages.Texts.size(), 3);
    EXPECT_TRUE(Messages.Texts.value(0).contains(address));
}

TEST_F(Filling, TheMenuOpensTheFormWindowsDialogsAndGetsTheKeyboardBack) {
    GoTo(44);
    for (const char* item : {"Iddo1", "Notatki1", "ParamFormul", "StrukPodDoch1"}) {
        SCOPED_TRACE(item);
        bool opened = false;
        // Has to be set up before trigger(), so that it is ready when the dialog opens. The
        // handler rejects the dialog, and the keyboard must then be back in 44.
        InNextDialog([&](QDialog& dialog) {
            opened = QTest::qWaitForWindowActive(&dialog);
            dialog.reject();
        });
        Boards().findChild<QAction*>(item)->trigger();
        Settle();
        EXPECT_TRUE(opened);
        EXPECT_EQ(QApplication::focusWidget(), Control(44));
    }
}

TEST_F(Filling, ThePrintDialogStaysOverTheBoardsAfterAQuestion) {
    Form.Document().SprawdzPrzedWydrukiem();
    Settle();
    Boards().Aktywuj();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Boards()));

    // The question about the empty positions needs a box of its own: only that blocks the boards.
    const platform::MessageHandler previous = platform::SetMessageHandler([](const platform::Message&) {
        QDialog box;
        box.setModal(true);
        box.show();
        return Answer::Yes;
    });
    PressKey(Qt::CTRL | Qt::Key_W);
    // Restored before the checks, so that later messages go to the usual handler again.
    platform::SetMessageHandler(previous);
    EXPECT_TRUE(MaWydruk(&Form.Document()));
    // Closing the question's box must not bring the boards back to the front, over the print
    // dialog.
    EXPECT_NE(QApplication::activeWindow(), &Boards());
    ZamknijWydrukFormularza(&Form.Document());
}

TEST_F(Filling, TheMenuOffersToUnlockOnlyAReadOnlyForm) {
    QAction* unlock = Boards().findChild<QAction*>("Odblokujedycje");
    EXPECT_FALSE(unlock->isVisible());
    Form.Window().Widok().UstawEdycje(false);
    // Read right after the form is locked, without opening the menu, so the action has to follow
    // the form's state at once.
    ASSERT_TRUE(unlock->isVisible());
    unlock->trigger();
    Settle();
    EXPECT_TRUE(Form.Window().Widok().Interaktywny());
    EXPECT_FALSE(unlock->isVisible());
}

TEST_F(Filling, TabPassesOverACalculatedFieldWhichIsSilver) {
    Fill(44, "100");
    TabTo(45);
    PressKey(Qt::Key_Tab);
    // From 45 the keyboard has to land beyond 46, which the form calculates.
    EXPECT_GT(Form.CurrentField(), 46);
    EXPECT_EQ(Control(46)->palette().base().color(), QColor(192, 192, 192));

    // It can still be typed over, with the same message as on the page.
    ClickOn(*Control(46));
    // Marks the calculated amount, so that 90 replaces it instead of being added to its text.
    PressKey(Qt::CTRL | Qt::Key_A);
    TypeText("90");
    PressKey(Qt::Key_Return);
    // The typed amount wins over the calculated one. The disagreement is only noted in the
    // document's own list of messages.
    EXPECT_EQ(Form.Value(46), "90,00");
    EXPECT_TRUE(std::ranges::any_of(Form.Document().Komunikaty, [](const TRBledu& message) {
        return message.Tekst.startsWith("Wartość w poz.: 46 niezgodna z obliczoną");
    }));
}

// Text typed on arrival must replace the old value: 7 typed over 100,50 gives 7,00 and not a
// longer number. The same is tried with a whole number, with a date and with Delete, which empties
// the field in one press.
TEST_F(Filling, AValueReachedByKeyboardIsTypedOver) {
    GoTo(44);
    TypeText("100,50");
    PressKey(Qt::CTRL | Qt::Key_Tab);
    EXPECT_EQ(Form.CurrentField(), 71);
    PressKey(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab);
    TypeText("7");
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(Form.Value(44), "7,00");

    GoTo(108);
    TypeText("5");
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(Form.Value(108), "5");

    // The second date is typed over the first, and its single digits are filled up to 01-02-1960.
    for (const char* date : {"31-12-1950", "1-2-1960"}) {
        GoTo(14);
        TypeText(date);
        PressKey(Qt::Key_Tab);
    }
    EXPECT_EQ(Form.Value(14), "01-02-1960");
    GoTo(14);
    PressKey(Qt::Key_Delete);
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(Form.Value(14), "");
    EXPECT_THAT(Messages.Texts, ElementsAre());
}

TEST_F(Filling, AFaultyTextKeepsTheKeyboardHoweverItIsLeft) {
    GoTo(44);
    TypeText("12+abc");
    // Tab, a click on another control and Ctrl+Tab. Each has to raise exactly one message, which
    // is why the list is cleared at each turn.
    const std::function<void()> ways[] = {[] { PressKey(Qt::Key_Tab); }, [this] { ClickOn(*Control(45)); },
                                          [] { PressKey(Qt::CTRL | Qt::Key_Tab); }};
    for (const auto& leave : ways) {
        Messages.Texts.clear();
        // Yes returns the keyboard to the field with the faulty text still there to be corrected,
        // while the document's value stays empty.
        Messages.WillAnswer(Answer::Yes);
        leave();
        EXPECT_EQ(Messages.Texts.size(), 1);
        EXPECT_EQ(QApplication::focusWidget(), Control(44));
        EXPECT_EQ(Shown(44), "12+abc");
        EXPECT_EQ(Form.Value(44), "");
    }
}

// Yes brings the keyboard back to the field, and No lets it go. The letters stay out of the
// document either way.
TEST_F(Filling, ANipOfLettersIsNeverStored) {
    Messages.WillAnswer(Answer::Yes);
    Fill(1, "Kowalski");
    PressKey(Qt::Key_Tab);
    ASSERT_EQ(Messages.Texts.size(), 1);
    EXPECT_TRUE(Messages.Texts[0].contains("NIP to 10 cyfr"));
    EXPECT_EQ(QApplication::focusWidget(), Control(1));
    Messages.WillAnswer(Answer::No);
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(Form.Value(1), "");
}

// Here the typing is done on the page, in the form's own window, and the boards only follow. The
// postal code has letters where the usual 00-950 has digits, and the control still has to show
// what the document holds.
TEST_F(Filling, TheBoardFollowsThePageEvenPastAMask) {
    Frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame.get()));
    Form.Fill(22, "SW1A 1AA");
    Form.Click(6, 2);
    Form.Click(44);
    TypeText("25");

    // Following the page must not take the keyboard away from it.
    EXPECT_EQ(QApplication::activeWindow(), Frame.get());
    EXPECT_EQ(Shown(22), Form.Value(22));
    EXPECT_NE(Shown(22), "");
    EXPECT_TRUE(Ticked(6, 2));
    // The amount has not been left yet, so it appears as typed, not as 25,00.
    EXPECT_EQ(Shown(44), "25");
    // The boards have also turned to the tab that holds field 44.
    EXPECT_TRUE(Control(44)->isVisible());
}

TEST_F(Filling, BoxesExcludeOneAnotherAndAPrintedFormAsksFirst) {
    ClickOn(*Control(6, 1));
    ClickOn(*Control(6, 3));
    EXPECT_FALSE(Ticked(6, 1));
    EXPECT_TRUE(Ticked(6, 3));
    const QString boxes = Form.Value(6);

    // From here on a change raises a message first. The click on a box and the letter in 12 raise
    // one each, and neither change goes through.
    Form.Document().UstawBylWydruk(true);
    ClickOn(*Control(6, 2));
    GoTo(12);
    TypeText("x");
    EXPECT_EQ(Messages.Texts.size(), 2);
    EXPECT_FALSE(Ticked(6, 2));
    EXPECT_EQ(Form.Value(6), boxes);
    EXPECT_EQ(Shown(12), "");
}

TEST_F(Filling, WordsAreCompletedAndPicked) {
    GlobalnySlownik = std::make_unique<TARVDict>();
    // The dictionary is global, so it is dropped at the end of the test, however the test ends.
    // The rollback below does the same for the picker.
    const auto dropDictionary = qScopeGuard([] { GlobalnySlownik.reset(); });
    GlobalnySlownik->SetNazwaZbioru(Program.Path("words.dta"));
    // The word is filed under the helper text of field 21. Typing "Świn" there and leaving the
    // field completes it to the whole name.
    GlobalnySlownik->DodajSlowo(Form.Document().DajTekstPomocniczy(21), "Świnoujście");
    const QScopedValueRollback<decltype(ProcWyboruSlowa)> picker(ProcWyboruSlowa,
                                                                 [](QWidget&, QString& text, const QString&) {
                                                                     text = "Łeba";
                                                                     return true;
                                                                 });
    GoTo(21);
    TypeText("Świn");
    TabTo(23);
    // F2 calls the picker set above, which puts its word in the text without a dialog. Tab then
    // stores it.
    PressKey(Qt::Key_F2);
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(Form.Value(21).toUpper(), "ŚWINOUJŚCIE");
    EXPECT_EQ(Form.Value(23).toUpper(), "ŁEBA");
}

TEST_F(Filling, TheCalendarFillsADateAndHandsTheKeyboardBack) {
    GoTo(12);
    // The calendar's button depends on the current field: 12 holds a name, not a date.
    EXPECT_FALSE(Boards().findChild<QWidget*>("button_data")->isEnabled());
    GoTo(14);
    InNextDialog([](QDialog& calendar) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&calendar));
        calendar.accept();
    });
    PressKey(Qt::CTRL | Qt::Key_D);
    // Accepting the calendar on an empty field gives today's date, and the document has it without
    // the field being left.
    EXPECT_EQ(Shown(14), platform::Today().toString("dd-MM-yyyy"));
    EXPECT_EQ(Form.Value(14), Shown(14));
    EXPECT_EQ(QApplication::focusWidget(), Control(14));
}

TEST_F(Filling, TheLampTellsOfANoteAndF6RunsTheFieldsProcedure) {
    // The note belongs to field 44, so the lamp has to light there and go out when the keyboard
    // moves to 45.
    ZywyFormularz(&Form.Document())->UstawNotatke("44", {.Tekst = "PIT-11"});
    const QWidget* lamp = Boards().findChild<QWidget*>("led_nota");
    GoTo(44);
    EXPECT_TRUE(lamp->isEnabled());
    PressKey(Qt::Key_F6);
    EXPECT_THAT(Messages.Texts, ElementsAre());

    // It warns about the limit of the costs, and then shows the field's help.
    GoTo(45);
    EXPECT_FALSE(lamp->isEnabled());
    TypeText("900");
    // Closes the help that F6 opens after the warning, and so has to be set before the key is
    // pressed.
    InNextDialog(&QDialog::reject);
    PressKey(Qt::Key_F6);
    EXPECT_TRUE(Messages.Texts.value(0).contains("koszt", Qt::CaseInsensitive));
    EXPECT_EQ(Form.Value(45), "900,00");
}

TEST_F(Filling, AnAmountReadsAlikeOnThePageInTheEditorAndOnTheBoards) {
    Frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame.get()));
    Form.Fill(44, "1500");
    Form.Fill(45, "46772,52");
    // The form writes no blanks between thousands: 1500,00 and, in the sum of its column, 46772,52.
    for (const int field : {45, 68}) {
        Form.Click(field);
        EXPECT_EQ(Form.Value(field), "46772,52");
        EXPECT_EQ(Form.EditorText(), Form.Value(field));
        // The editor on the page has to agree at once, while the board is given time to follow.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Shown(field) == Form.Value(field); })) << Shown(field).toStdString();
    }
    EXPECT_EQ(Shown(44), "1500,00");
}

TEST_F(Filling, TheBoardsOpenWhereTheyWereClosedAndGoBehindWithTheirForm) {
    const QRect place = Boards().geometry();
    // Each opening is compared with the very first place, so a small shift at each one would show
    // as well.
    for (int opening = 0; opening < 3; ++opening) {
        Boards().close();
        Settle();
        OpenBoards(Form);
        EXPECT_EQ(Boards().geometry(), place) << "opening " << opening;
    }

    const FormDriver other = OpenForm("F_PITC", "other");
    other.Window().Aktywuj();
    Settle();
    EXPECT_FALSE(Boards().isVisible()) << "they would stand above the other form";
    Form.Window().Aktywuj();
    Settle();
    EXPECT_TRUE(Boards().isVisible());
    EXPECT_EQ(BiezaceOknoFormularza(), &Form.Window());
}

TEST_F(Filling, AMessageLeadsToItsControl) {
    // Field 110 lies on a tab other than the first, so the call has to turn the boards to it as
    // well as move the keyboard.
    IdzDoPolaKomunikatu(IdPola(110), &Form.Document());
    Settle();
    EXPECT_EQ(QApplication::focusWidget(), Control(110));
    EXPECT_EQ(Tabs().tabText(Tabs().currentIndex()), "H, I.");
}

TEST_F(Filling, OneFormHasBoardsAtATimeAndTheyGoWithItsWindow) {
    // QPointer turns null if the window is deleted, so the boards can still be asked about after
    // their form has closed.
    const QPointer<QWidget> boards = &Boards();
    Form.Window().setWindowTitle("Renamed");
    EXPECT_EQ(boards->windowTitle(), "Renamed");

    const FormDriver other = OpenForm("F_PITC", "other");
    // Refused with a message as long as the first form has its boards open. The same call at the
    // end succeeds, once that form is closed.
    OtworzPlansze(other.Window());
    EXPECT_THAT(Messages.Texts, ElementsAre("Nie można otworzyć jednocześnie wielu plansz !"));

    // What is only typed, and in a field that no page shows, is still stored before the question about saving.
    GoTo(404);
    EXPECT_EQ(BiezaceOknoFormularza(), &Form.Window());
    TypeText("PL");
    // The question about saving has no answer set yet, and the window stays open with its boards.
    // By then the typed "PL" has already reached position 124.
    EXPECT_FALSE(Form.Window().close());
    EXPECT_TRUE(Form.Value(124).startsWith("PL"));
    EXPECT_TRUE(boards->isVisible());

    Messages.WillAnswer(Answer::No);
    EXPECT_TRUE(Form.Window().close());
    EXPECT_TRUE(!boards || !boards->isVisible());
    OtworzPlansze(other.Window());
    EXPECT_TRUE(PlanszeOkna(&other.Window()));
}

} // namespace
