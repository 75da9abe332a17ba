/*
 * Drives the message window through the whole program: a test puts messages into a document,
 * notifies it, and reads back the lines that the window then shows. Reports go through one helper,
 * and the Desktop fixture's reader waits out the window's delay before it looks, so an expectation
 * placed after a report sees the settled state. The tests cover sorting, keyboard use, filtering,
 * closing, timers and placement.
 */
#include "formdoc/dokument/formularze.h"
#include "formdoc/program/dane_globalne.h"
#include "formdoc/program/katalogi.h"
#include "formdoc/zapis/odczyt_dokumentow.h"
#include "formdoc/zestaw/zestaw_formul.h"
#include "formwin/komunikaty/miejsce_okna.h"
#include "formwin/okna_formularzy.h"
#include "formwin/okno_formularza.h"
#include "tests/shell/support/desktop.h"

#include <QTimer>

#include <algorithm>

using testing::ElementsAre;
using testing::IsEmpty;
using enum tRodzajKomunikatu;

namespace {

// The field is fixed at 44, which is the number that the test of the Enter key expects to land on.
void Report(TCustomFormul& document, const QString& text, tRodzajKomunikatu kind) {
    document.Komunikaty.DopiszBlad(text, IdPola(44), kind);
    document.PowiadomOBledach();
}

// The search goes through the whole tree below the window, so a timer owned by a nested control
// counts too, while one owned by an object outside the window does not.
bool RunsATimer(const QWidget& window) {
    return std::ranges::any_of(window.findChildren<QTimer*>(), &QTimer::isActive);
}

} // namespace

TEST_F(Desktop, MessagesOfASetComeByKindWithTheReturnsFirst) {
    ASSERT_TRUE(Start());
    TCustomFormul& taxReturn = Open(1).Document();
    TFormularz* annex = OtworzFormularz("F_PIT37", "aneks");
    ZestawFormularza(&taxReturn)->DodajFormularz({"ANEKS", "F_PIT37", "Aneks", annex});

    // The annex reports first and the kinds come mixed, so neither the order of arrival nor that
    // of the forms alone gives the expected list. Kind decides first; within "plain" the return
    // precedes the annex, although the annex reported earlier.
    Report(*annex, "plain", Zwykly);
    Report(*annex, "error", Blad);
    for (const auto& [text, kind] : {std::pair("note", Informacja), {"plain", Zwykly}, {"important", Wazny}})
        Report(taxReturn, text, kind);
    EXPECT_THAT(Messages(), ElementsAre("Aneks: error", "important", "plain", "Aneks: plain", "note"));
    EXPECT_EQ(Get<QWidget>("form_bledy").windowTitle(), "Lista komunikatów i błędów: Zestaw - " + taxReturn.DajOpis());
}

TEST_F(Desktop, EnterLeadsFromTheOnlyMessageToItsField) {
    ASSERT_TRUE(Start());
    const FormDriver form = Open(1);
    Report(form.Document(), "plain", Zwykly);
    ASSERT_THAT(Messages(), ElementsAre("plain"));
    // The key is meant for the message window, so that window has to be active, and the events of
    // its activation handled, before Enter is pressed.
    Get<QWidget>("form_bledy").activateWindow();
    Settle();
    PressKey(Qt::Key_Return);
    EXPECT_EQ(form.CurrentField(), 44);
}

TEST_F(Desktop, InformationAloneShowsTheWindowOnlyWhenAskedFor) {
    ASSERT_TRUE(Start());
    Report(Open(1).Document(), "note", Informacja);
    ASSERT_THAT(Messages(), ElementsAre("note"));

    // The box inside the window turns the setting off, and the window goes because the note was
    // its sole line. The menu item brings the note back without a new report, so hiding it did not
    // drop it from the document.
    Click("CheckBox1");
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_FALSE(DaneGlobalne().InfoWBledach);
    Choose("InfoWBledach2");
    EXPECT_THAT(Messages(), ElementsAre("note"));
}

TEST_F(Desktop, AClosedMessageWindowStaysAwayUntilTheMessagesChange) {
    ASSERT_TRUE(Start());
    const FormDriver form = Open(1);
    Report(form.Document(), "first", Zwykly);
    ASSERT_THAT(Messages(), ElementsAre("first"));
    Get<QWidget>("form_bledy").close();
    // Repeating a known text counts as no change: the window stays closed, and after "second"
    // arrives the list still has "first" once.
    Report(form.Document(), "first", Zwykly);
    EXPECT_THAT(Messages(), IsEmpty());
    Report(form.Document(), "second", Zwykly);
    EXPECT_THAT(Messages(), ElementsAre("first", "second"));

    // Closing it also ends the reminders of the check before printing, and the next check brings them back.
    for (int check = 0; check < 2; ++check) {
        form.Document().SprawdzPrzedWydrukiem();
        ASSERT_THAT(Messages(), testing::Contains("Nie wypełniono poz.13 ."));
        Get<QWidget>("form_bledy").close();
        EXPECT_FALSE(form.Document().FlagaDokumentu());
    }
}

TEST_F(Desktop, TheMessageWindowGoesWithItsFormAndRunsATimerOnlyToBlink) {
    ASSERT_TRUE(Start());
    const FormDriver form = Open(1);
    Report(form.Document(), "plain", Zwykly);
    ASSERT_THAT(Messages(), ElementsAre("plain"));
    // The reference is kept through hiding and minimizing, so the test relies on the window being
    // hidden then and not destroyed.
    const QWidget& messages = Get<QWidget>("form_bledy");
    EXPECT_FALSE(RunsATimer(messages));
    Report(form.Document(), "error", Blad);
    // Called for its waiting alone: the error has to reach the window before its timers are looked
    // at.
    Messages();
    EXPECT_TRUE(RunsATimer(messages));

    // Minimizing either the form or the main window must hide the messages and stop the blinking;
    // both must return when it is restored.
    for (QWidget* minimized : {static_cast<QWidget*>(&form.Window()), static_cast<QWidget*>(&Window())}) {
        minimized->showMinimized();
        EXPECT_THAT(Messages(), IsEmpty());
        EXPECT_FALSE(RunsATimer(messages));
        minimized->showNormal();
        EXPECT_THAT(Messages(), ElementsAre("error", "plain"));
    }
    // The answer is set beforehand because a question on closing would come up inside the call to
    // close().
    log.WillAnswer(platform::Answer::No);
    form.Window().close();
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(Desktop, TheMessageWindowShowsItsWholeCaptionAndHidesNoOtherPage) {
    ASSERT_TRUE(Start());
    const FormDriver form = Open(1);
    Report(form.Document(), "plain", Zwykly);
    ASSERT_THAT(Messages(), ElementsAre("plain"));
    const QWidget& messages = Get<QWidget>("form_bledy");
    // The caption is measured in bold, as title bars often draw it, which asks for more width than
    // the window's plain font would.
    QFont caption = messages.font();
    caption.setBold(true);
    EXPECT_GT(messages.frameGeometry().width(), QFontMetrics(caption).horizontalAdvance(messages.windowTitle()));

    // Side by side, the pages fill the screen that the tests have: the window gives way on its own page.
    const FormDriver other(
        OtworzOknoFormularza(WczytajFormularz("F_PITO", "inny", podatnikDomyslny, rokPodatkowy), {}));
    // The form opened last is in front, so the first one is activated again before tiling; its
    // messages are the ones under test.
    form.Window().Aktywuj();
    Choose("WindowTileItem");
    ASSERT_THAT(Messages(), ElementsAre("plain"));
    EXPECT_FALSE(messages.frameGeometry().intersects(ObszarStrony(other.Window())));
    EXPECT_FALSE(messages.frameGeometry().intersects(form.Window().ObszarPaneluNarzedzi()));
}
