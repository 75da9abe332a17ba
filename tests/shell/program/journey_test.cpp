/*
 * Plays whole sessions in the main window: choosing a set, filling it in, saving, closing and
 * starting again. The tests work through keys, clicks and menu items, and look at the form
 * windows, the message texts and the files that result. Questions are answered by the message log,
 * whose answer is set before the action that asks. Several tests call Start a second time, to see
 * what was really saved.
 */
#include "formdoc/dokument/formularze.h"
#include "formwin/okna_formularzy.h"
#include "formwin/okno_formularza.h"
#include "formwin/widok/widok_formularza.h"
#include "tests/shell/support/desktop.h"
#include "tests/support/file_faults.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QScrollBar>
#include <QTest>

#include <utility>

using platform::Answer;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int surname = 12;
constexpr int revenue = 44;
constexpr int contributions = 98;
constexpr int tax = 109;

MATCHER_P(Says, text, "") {
    return arg.contains(text);
}

} // namespace

TEST_F(Desktop, AReturnIsChosenFilledCorrectedSavedAndFoundAgain) {
    ASSERT_TRUE(Start());
    PressKey(Qt::Key_Return);
    // Taking the texts out empties the log, so the check after saving sees only what came later.
    EXPECT_THAT(std::exchange(log.Texts, {}), ElementsAre("Wpierw wybierz PIT"));
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Tab);
    PressKey(Qt::Key_Right);
    PressKey(Qt::Key_Space);
    PressKey(Qt::Key_Return);
    ASSERT_FALSE(Shown("form_otworz"));

    FormDriver form(BiezaceOknoFormularza());
    ASSERT_EQ(form.Document().KluczFormularza, "PIT372000_z1");
    // No horizontal scrolling is left, so the page fits the width of the window.
    EXPECT_EQ(form.View().horizontalScrollBar()->maximum(), 0);
    form.Click(6, 1);
    form.Fill(surname, "Żółć-Przykładowa");
    form.Fill(revenue, "52000");
    form.Fill(contributions, "60000");
    // Contributions of 60000 exceed the income of 52000 by 8000. The text stops after the 8, so
    // the check does not depend on how thousands are written.
    EXPECT_THAT(Messages().first(), Says("przekracza dochód z poz.69 o 8"));
    EXPECT_TRUE(Window().isActiveWindow());
    // The list of messages may not cover the tool panel.
    EXPECT_FALSE(Shown("form_bledy")->frameGeometry().intersects(form.Window().ObszarPaneluNarzedzi()));

    form.Click(surname);
    Click("SpeedButton1");
    EXPECT_EQ(form.CurrentField(), surname) << "no message is selected yet";
    // Selects the first message, so that the button now has a field to go to.
    ClickAt(*Get<QListWidget>("lista1").viewport(), {10, 5});
    Click("SpeedButton1");
    ASSERT_EQ(form.CurrentField(), contributions);
    PressKey(Qt::CTRL | Qt::Key_A);
    // Replaces the whole value by a formula worth 10000, which leaves 52000 - 10000 = 42000 to be
    // taxed.
    TypeText("2*5000");
    PressKey(Qt::Key_Tab);
    // 5726,52 and 30 % of what 42 000 exceeds 32 736 by: 5726,52 + 2779,20
    EXPECT_EQ(form.Value(tax), "8505,72");
    EXPECT_THAT(Messages(), IsEmpty());

    Choose("FileSaveItem");
    Choose("FileExitItem");
    EXPECT_THAT(log.Texts, ElementsAre("Zapisane !"));
    EXPECT_FALSE(Window().isVisible());
    EXPECT_THAT(ListaFormularzy(), IsEmpty());

    ASSERT_TRUE(Start());
    // The saved set knows its return, so this time choosing its row is enough.
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Return);
    form = FormDriver(BiezaceOknoFormularza());
    EXPECT_EQ(form.Value(surname), "Żółć-Przykładowa");
    EXPECT_EQ(form.Value(tax), "8505,72");
    form.Click(contributions);
    // The editor must show the formula as typed, not its result of 10000.
    EXPECT_EQ(form.EditorText(), "2*5000");
}

TEST_F(Desktop, ClosingAsksAboutTextStillInTheEditor) {
    ASSERT_TRUE(Start());
    const FormDriver form = Open(1);
    // Saving first leaves the text typed below as the only thing that closing could ask about.
    Choose("FileSaveItem");
    form.Click(surname);
    TypeText("Kowal");

    // Cancel has to keep both the main window and the form open.
    log.WillAnswer(Answer::Cancel);
    Choose("FileExitItem");
    EXPECT_THAT(log.Texts, ElementsAre("Zapisane !", Says("Czy zapisać formularz")));
    ASSERT_TRUE(Window().isVisible() && form.IsOpen());

    // Yes has to save the text although the editor was never left; the next start proves it.
    log.WillAnswer(Answer::Yes);
    Choose("FileExitItem");
    EXPECT_FALSE(Window().isVisible());
    ASSERT_TRUE(Start());
    EXPECT_EQ(Open(1).Value(surname), "Kowal");
}

TEST_F(Desktop, AFailedSaveSaysSoAndKeepsTheWork) {
    ASSERT_TRUE(Start());
    const FormDriver form = Open(1);
    form.Fill(revenue, "100");
    {
        // Every write to a .fri file fails as on a full disk, until the hook goes at the end of
        // this block.
        const FileHook fullDisk = FailEvery(platform::FileStep::Write, ENOSPC, ".fri");
        Choose("FileSaveItem");
        EXPECT_THAT(log.Texts, testing::AllOf(testing::Not(IsEmpty()), testing::Not(testing::Contains("Zapisane !"))));

        // The user agrees to save, but the save fails again, so closing has to be called off or
        // the work would be lost.
        log.WillAnswer(Answer::Yes);
        Choose("FileExitItem");
        ASSERT_TRUE(Window().isVisible() && form.IsOpen());
    }
    // The fault is gone, and the same work can still be saved from the window that stayed open.
    Choose("FileSaveItem");
    EXPECT_EQ(log.Texts.last(), "Zapisane !");
    ASSERT_TRUE(Start());
    EXPECT_EQ(Open(1).Value(revenue), "100,00");
}

TEST_F(Desktop, AnotherSetOpensOnlyOnceTheFirstMayClose) {
    ASSERT_TRUE(Start());
    const FormDriver first = Open(2);
    first.Fill(revenue, "100");
    PressKey(Qt::Key_F3);
    // The dialog starts from the set that is open, here the second, with its return chosen.
    EXPECT_EQ(Get<QComboBox>("spis_Zestawow").currentText(), "B - Zestaw 2");
    EXPECT_TRUE(Get<QAbstractButton>("PIT37").isChecked());

    // Cancelling the question keeps the second set, so asking for the third still ends up at the
    // document of set 2.
    log.WillAnswer(Answer::Cancel);
    EXPECT_EQ(Open(3).Document().KluczFormularza, "PIT372000_z2");
    EXPECT_FALSE(Shown("form_otworz"));

    // No gives up the 100 typed into the first form, and only then does the third set open, empty.
    log.WillAnswer(Answer::No);
    const FormDriver second = Open(3);
    EXPECT_FALSE(first.IsOpen());
    EXPECT_EQ(second.Document().KluczFormularza, "PIT372000_z3");
    EXPECT_EQ(second.Value(revenue), "");
}

TEST_F(Desktop, TheSlipOfTheStartLiesBehindTheDialogAndClosesUnasked) {
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Shown("form_otworz"));
    // Starting has already opened this window, although no set was chosen yet.
    const FormDriver slip(BiezaceOknoFormularza());
    EXPECT_EQ(slip.Window().windowTitle(), "Wpłata przelew na cel dobroczynny.");
    EXPECT_THAT(slip.Value(1), Says("PRZYKŁAD"));
    Choose("FileExitItem");
    EXPECT_FALSE(Window().isVisible());
    // The slip has contents of its own, but nobody changed them, so nothing is asked.
    EXPECT_THAT(log.Texts, IsEmpty());
}

TEST_F(Desktop, AnUntouchedReturnClosesUnaskedButChosenAnnexesAreWorthSaving) {
    ASSERT_TRUE(Start());
    const FormDriver untouched = Open(1);
    // Opening another set closes the untouched one without a question.
    Open(2);
    EXPECT_FALSE(untouched.IsOpen());
    EXPECT_THAT(log.Texts, IsEmpty());

    PressKey(Qt::Key_F3);
    // Nothing is typed here; the added annex alone must be enough for the question on closing.
    Click("PITO");
    Click("OKBtn");
    Choose("FileExitItem");
    EXPECT_THAT(log.Texts, ElementsAre(Says("Czy zapisać zestaw formularzy")));
}

TEST_F(Desktop, ManyAnnexesLeaveTheReturnItsRoom) {
    ASSERT_TRUE(Start());
    Get<QComboBox>("spis_Zestawow").setCurrentIndex(0);
    for (const char* button : {"PIT36", "PITD", "PITO", "PITC", "PITCm", "PITM", "PITMm", "NIP1", "BPW", "OKBtn"})
        Click(button);
    ASSERT_EQ(ListaOkien().size(), 10);
    const TOknoFormularza* taxReturn = BiezaceOknoFormularza();
    EXPECT_EQ(taxReturn->windowTitle(), "PIT-36(1) : A - Zestaw 1");
    // The return must keep more than four fifths of the area's height: of 1000 pixels, more than
    // 800.
    EXPECT_GT(taxReturn->height(), taxReturn->mdiArea()->height() * 4 / 5);
}

TEST_F(Desktop, TheOpenDialogCarriesOverWhatItDoesNotShow) {
    const QString sets = "DANE0001.OBS/rok2000/ZestForm.dta";
    // The key ends in the number of the set opened below. The dialog does not show this choice, so
    // it must come through opening and saving unchanged.
    folder.Write(sets, "[daneZestawuPIT2000]\r\npit11_8Bm2=1\r\n");
    ASSERT_TRUE(Start());
    const FormDriver taxReturn = Open(2);
    // Opening writes nothing; the choice goes with the set when it is saved.
    EXPECT_EQ(folder.Read(sets), "[daneZestawuPIT2000]\r\npit11_8Bm2=1\r\n");
    ASSERT_TRUE(ZapiszOkno(&taxReturn.Window()));
    // Asks only for these three lines, so other keys and the order in the file do not matter.
    EXPECT_THAT(QString(folder.Read(sets)).split("\r\n"),
                testing::IsSupersetOf<QString>({"jakiPIT2=PIT37", "pit11_8B2=0", "pit11_8Bm2=1"}));
}

TEST_F(Desktop, AnAnnexJoinsAndLeavesAnOpenSet) {
    ASSERT_TRUE(Start());
    const FormDriver taxReturn = Open(1);
    taxReturn.Fill(surname, "Kowal");
    PressKey(Qt::Key_F3);
    Click("PITO");
    Click("OKBtn");
    const FormDriver annex(BiezaceOknoFormularza());
    ASSERT_EQ(annex.Document().KluczFormularza, "PIT372000_z1_PITO");
    // The annex takes the surname over from the return, though nothing has been saved.
    EXPECT_EQ(annex.Value(4), "Kowal");

    PressKey(Qt::Key_F3);
    EXPECT_TRUE(Get<QAbstractButton>("PITO").isChecked());
    // The second click takes the tick off again, which removes the annex.
    Click("PITO");
    // No lets the annex go unsaved, while the return has to stay open with its unsaved surname.
    log.WillAnswer(Answer::No);
    Click("OKBtn");
    EXPECT_FALSE(annex.IsOpen());
    EXPECT_EQ(BiezaceOknoFormularza(), &taxReturn.Window());
    EXPECT_EQ(taxReturn.Value(surname), "Kowal");
}

TEST_F(Desktop, TheMenuAndTheBannerFollowTheFormWindows) {
    // \xF3 is the single byte for ó in Windows-1250, so the label checked at the end also shows
    // that the text is decoded. It has plain line feeds and no trailing line break.
    folder.Write("edycja.txt", "Edycja dla\r\nczytelnik\xF3w\r\n");
    ASSERT_TRUE(Start());
    Click("CancelBtn");
    // The last round repeats the first, to show that the menu and banner also change back.
    for (const bool open : {false, true, false}) {
        if (open)
            Open(1);
        // Closes whatever is open, including windows from the start, and gives the answer anew for
        // each.
        while (!open && !ListaOkien().isEmpty()) {
            log.WillAnswer(Answer::No);
            Choose("FileCloseItem");
        }
        EXPECT_EQ(Item("FileOpenItem").text(), open ? "Otwórz, modyfikuj zestaw" : "Otwórz");
        EXPECT_EQ(Item("FileSaveItem").isEnabled(), open);
        EXPECT_EQ(Item("WindowTileItem").isEnabled(), open);
        EXPECT_EQ(Shown("label_edycjaDla") == nullptr, open);
    }
    EXPECT_EQ(Get<QLabel>("label_edycjaDla").text(), "Edycja dla\nczytelników");
}

TEST_F(Desktop, ACascadeLeavesTheToolPanelInReach) {
    ASSERT_TRUE(Start());
    const FormDriver form = Open(1);
    Choose("WindowCascadeItem");
    // The tool panel's area must lie wholly inside the main window.
    EXPECT_TRUE(Window().geometry().contains(form.Window().ObszarPaneluNarzedzi()));
}

TEST_F(Desktop, TheWindowMenuArrangesAndListsAnyChildWindows) {
    ASSERT_TRUE(Start());
    Click("CancelBtn");
    ASSERT_TRUE(ZamknijWszystkieOkna());
    Settle();
    auto* area = Window().findChild<QMdiArea*>();
    // Plain labels serve as child windows, so the menu has to cope with windows that hold no form,
    // and saving stays disabled.
    QMdiSubWindow* first = area->addSubWindow(new QLabel);
    QMdiSubWindow* second = area->addSubWindow(new QLabel);
    first->show();
    second->show();
    Settle();
    EXPECT_FALSE(Item("FileSaveItem").isEnabled());

    Choose("WindowMinimizeItem");
    ASSERT_TRUE(first->isMinimized() && second->isMinimized());
    // Moved out of its place, so that arranging has something to put right.
    second->move(300, 20);
    Choose("WindowArrangeItem");
    // The first window lies at the left edge, so the second begins at the first one's width, and
    // its bottom touches that of the viewport.
    EXPECT_EQ(second->geometry().bottomLeft(), QPoint(first->width(), area->viewport()->rect().bottom()));

    Window().activateWindow();
    Settle();
    // Alt+O opens the menu, and 1 picks the first child window, which must be restored as well as
    // made current.
    PressKey(Qt::ALT | Qt::Key_O);
    PressKey(Qt::Key_1);
    EXPECT_FALSE(first->isMinimized());
    EXPECT_EQ(area->currentSubWindow(), first);
}

TEST_F(Desktop, TheListOfSetsDropsBelowItsBoxAndTakesTheRowClicked) {
    ASSERT_TRUE(Start());
    auto& sets = Get<QComboBox>("spis_Zestawow");
    const int boxBottom = sets.mapToGlobal(sets.rect().bottomLeft()).y();
    QRect first;
    // Some styles place the popup so that the current row covers the box. Trying rows 0, 2 and 4
    // shows that the list stays put below it.
    for (const int current : {0, 2, 4}) {
        sets.setCurrentIndex(current);
        sets.showPopup();
        QAbstractItemView& rows = *sets.view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(rows.window()));
        const QRect list = rows.window()->geometry();
        EXPECT_GE(list.top(), boxBottom) << current;
        if (first.isNull())
            first = list;
        EXPECT_EQ(list, first) << "the rows stand still, whichever set is current";

        // Row 3 is never the current one here, so each click has to change the choice.
        const QModelIndex chosen = rows.model()->index(3, 0);
        QTest::mouseClick(rows.viewport(), Qt::LeftButton, {}, rows.visualRect(chosen).center());
        EXPECT_EQ(sets.currentIndex(), 3);
    }
}

TEST_F(Desktop, ClosingAsksOnlyAfterAChangeAndSaysWhenOnlyThePrintingMarkChanged) {
    ASSERT_TRUE(Start());
    FormDriver form = Open(1);
    PressKey(Qt::Key_F3);
    Click("PITO");
    Click("PITD");
    Click("OKBtn");
    form.Fill(surname, "Kowal");
    Choose("FileSaveItem");
    // Visiting a field and pressing F1 after saving is no change, so closing must not ask.
    form.Click(revenue);
    PressKey(Qt::Key_F1);
    Choose("FileExitItem");
    EXPECT_THAT(std::exchange(log.Texts, {}), ElementsAre("Zapisane !"));

    ASSERT_TRUE(Start());
    form = Open(1);
    PressKey(Qt::Key_F1);
    form.Click(revenue);
    PressKey(Qt::Key_F1);
    // Marking the return as printed is the only change since it was opened, and the question has
    // to say so.
    form.Document().UstawBylWydruk(true);
    log.WillAnswer(Answer::Cancel);
    Choose("FileExitItem");
    EXPECT_THAT(std::exchange(log.Texts, {}), ElementsAre(Says("Zmienił się tylko znacznik wydruku")));

    ASSERT_TRUE(Start());
    form = Open(1);
    form.Fill(revenue, "100");
    // With a changed value besides the mark, the question is the usual one and does not mention
    // printing.
    form.Document().UstawBylWydruk(true);
    log.WillAnswer(Answer::No);
    Choose("FileExitItem");
    EXPECT_THAT(log.Texts, ElementsAre(testing::AllOf(Says("Czy zapisać zestaw"), testing::Not(Says("wydruku")))));
}
