/*
 * Opens several form windows at once, in and outside the main window, and follows what opening,
 * activating and closing them does to menus, typed text and saved sets. Text stays in the editor
 * until something stores it, such as leaving the window or closing it, and much of the code turns
 * on that moment. Answers to message boxes are queued before the action that asks, in the order of
 * the questions, and the texts shown are collected for comparison. Lists of open documents and
 * windows tell whether a close really went through.
 */
#include "arvlib/core/flagi.h"
#include "arvlib/core/liczby.h"
#include "formdoc/dokument/formularz.h"
#include "formdoc/dokument/formularze.h"
#include "formdoc/program/dane_globalne.h"
#include "formdoc/zestaw/otwieranie_zestawu.h"
#include "formdoc/zestaw/zestaw_formul.h"
#include "formwin/komunikaty/okno_bledow.h"
#include "formwin/okno_formularza.h"
#include "formwin/polecenia/polecenia_okna.h"
#include "formwin/print/wydruk.h"
#include "formwin/widok/widok_formularza.h"
#include "tests/formwin/support/form_window_test.h"

#include <QApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QTest>
#include <QWindow>
#include <gmock/gmock.h>

using platform::Answer;
using testing::ElementsAre;

namespace {

class FormWindows : public FormWindowTest {
protected:
    // Hidden menus are left out, so the result is what a person sees in the bar.
    QStringList MenuBar() const {
        QStringList titles;
        for (const QAction* action : Frame->menuBar()->actions()) {
            if (action->isVisible())
                titles << action->text();
        }
        return titles;
    }

    // Looks for the menu of the form's own window among the main bar's actions, which tells apart
    // two forms whose menus have the same title.
    bool IsMerged(const FormDriver& form) const {
        return Frame->menuBar()->actions().contains(form.Window().Polecenia().Menu().menuAction());
    }

    /// A return and its annex, neither of them changed.
    std::pair<FormDriver, FormDriver> OpenWithAnnex() {
        const QList<FormDriver> set = OpenSet("PIT37", {"PITO"});
        const FormDriver& taxReturn = set.first();
        const FormDriver& annex = set.last();
        // Clears both flags after opening, so that a later question about saving can come only
        // from what a test types.
        annex.Document().Dane().Zmieniony = taxReturn.Document().Dane().Zmieniony = false;
        return {taxReturn, annex};
    }
};

TEST_F(FormWindows, TheActiveWindowsMenuIsInTheBarAndHasTheShortcuts) {
    const FormDriver first = OpenForm();
    const FormDriver second = OpenForm("F_PIT37", "drugi");
    EXPECT_THAT(MenuBar(), ElementsAre("&Pliki", "&Formularz", "&Okna"));
    EXPECT_TRUE(IsMerged(second));
    // Reaches the second window, the active one; its page 2 is confirmed further down, after the
    // first has been turned to page 3.
    PressKey(Qt::CTRL | Qt::Key_N);

    ClickAt(first.Page(), {3, 3});
    EXPECT_TRUE(IsMerged(first) && !IsMerged(second));
    EXPECT_TRUE(OknoAktywne(&first.Window()) && !OknoAktywne(&second.Window()));
    PressKey(Qt::CTRL | Qt::Key_3);
    EXPECT_EQ(first.View().Strona(), 3);
    EXPECT_EQ(second.View().Strona(), 2);

    // One refusal to save for each of the two windows closed below.
    Messages.WillAnswer(Answer::No);
    Messages.WillAnswer(Answer::No);
    PressKey(Qt::CTRL | Qt::Key_F4);
    EXPECT_FALSE(first.IsOpen());
    EXPECT_TRUE(IsMerged(second));
    PressKey(Qt::CTRL | Qt::Key_F4);
    EXPECT_THAT(MenuBar(), ElementsAre("&Pliki", "&Okna"));
    EXPECT_THAT(ListaFormularzy(), ElementsAre());
}

TEST_F(FormWindows, LeavingAWindowStoresItsTextButLeavesAFaultyOneUnasked) {
    const FormDriver first = OpenForm();
    const FormDriver second = OpenForm("F_PIT37", "drugi");
    second.Click(12);
    TypeText("Nowak");
    // Activating the other window is what stores "Nowak" in the second document.
    first.Window().Aktywuj();
    first.Click(44);
    TypeText("1+(");
    EXPECT_EQ(second.Value(12), "Nowak");

    // Leaving the unfinished "1+(" must neither ask nor drop it. The second window's editor is
    // still open with its caret at the end, so "owa" continues "Nowak".
    second.Window().Aktywuj();
    TypeText("owa");
    EXPECT_EQ(second.EditorText(), "Nowakowa");
    EXPECT_EQ(first.EditorText(), "1+(");
    EXPECT_THAT(Messages.Texts, ElementsAre());
}

TEST_F(FormWindows, ASecondOpeningAndAMessageBringUpTheOneWindow) {
    const FormDriver form = OpenForm();
    form.Click(12);
    TypeText("Nowak");
    // A document that already has a window gets no second one: the result is null, and the text
    // typed so far is stored on the way.
    EXPECT_EQ(OtworzOknoFormularza(&form.Document(), "znowu"), nullptr);
    EXPECT_EQ(ListaOkien().size(), 1);
    EXPECT_EQ(form.Value(12), "Nowak");

    form.Window().showMinimized();
    OpenForm("F_PIT37", "drugi");
    // Field 110 is on page 3 of a minimized window, so the jump has to restore the window, turn
    // the page and open the editor, or the "7" would go elsewhere.
    IdzDoPolaKomunikatu(IdPola(110), &form.Document());
    TypeText("7");
    EXPECT_FALSE(form.Window().isMinimized());
    EXPECT_EQ(form.View().Strona(), 3);
    EXPECT_EQ(form.EditorText(), "7");
}

TEST_F(FormWindows, ClosingAsksAboutTextStillInTheEditor) {
    const FormDriver form = OpenSet("PIT37").first();
    // With the flag cleared, only the text in the editor can be the reason for the question.
    form.Document().Dane().Zmieniony = false;
    form.Click(12);
    TypeText("Żółć");

    Messages.WillAnswer(Answer::Cancel);
    EXPECT_FALSE(form.Window().close());
    EXPECT_THAT(Messages.Texts, ElementsAre("Czy zapisać formularz PIT-37(1) : A - Zestaw 1 ?"));

    // Cancel leaves the editor as it was, so the typing goes on from "Żółć" to "Żółćka", which Yes
    // then saves.
    TypeText("ka");
    Messages.WillAnswer(Answer::Yes);
    EXPECT_TRUE(form.Window().close());
    EXPECT_THAT(ListaFormularzy(), ElementsAre());
    EXPECT_THAT(ListaZestawow(), ElementsAre());

    const FormDriver again = OpenSet("PIT37").first();
    EXPECT_EQ(again.Value(12), "Żółćka");
    again.Fill(12, "Nowak");
    // No drops "Nowak", and the next opening reads the saved "Żółćka" again.
    Messages.WillAnswer(Answer::No);
    EXPECT_TRUE(again.Window().close());
    EXPECT_EQ(OpenSet("PIT37").first().Value(12), "Żółćka");
}

TEST_F(FormWindows, AFaultyTextOrAFailedSaveKeepsTheWindowOpen) {
    const FormDriver form = OpenSet("PIT37").first();
    form.Click(44);
    TypeText("2*(3");
    // This answer goes back to the faulty text, so the closing stops there.
    Messages.WillAnswer(Answer::Yes);
    EXPECT_FALSE(form.Window().close());
    EXPECT_EQ(form.EditorText(), "2*(3");

    // The bracket completes 2*(3), so from here on only the save can fail: a plain file takes the
    // name of the set's folder, which then can't be created.
    TypeText(")");
    QDir(Program.Path("DANE0001.OBS")).removeRecursively();
    Program.Write("DANE0001.OBS", "a file in the folder's place");
    Messages.WillAnswer(Answer::Yes);
    EXPECT_FALSE(form.Window().close());
    EXPECT_TRUE(Messages.Texts.last().startsWith("Dane nie zostały zapisane !\nNie można utworzyć folderu "));
    EXPECT_FALSE(ZapiszOkno(&form.Window()));
    // The failed save loses nothing, as the calculated 6 is already in the document.
    EXPECT_EQ(KwotaZTekstu(form.Value(44)), 6);
}

TEST_F(FormWindows, AnAnnexClosesOnlyWithItsSetAndItsTypingIsAskedAbout) {
    const auto [taxReturn, annex] = OpenWithAnnex();
    EXPECT_FALSE(annex.Window().close());
    Settle();
    EXPECT_THAT(Messages.Texts, ElementsAre("Ten formularz należy do zestawu formularzy\n"
                                            "Można go zamknąć tylko z całym zestawem\nCzy zamknąć cały zestaw ?"));

    annex.Click(10);
    TypeText("100");
    // Closing the return asks about the whole set, though the typing was in the annex.
    EXPECT_FALSE(taxReturn.Window().close());
    EXPECT_EQ(Messages.Texts.last(), "Czy zapisać zestaw formularzy PIT-37(1) : A - Zestaw 1 ?");

    // The first answer agrees to close the whole set, the second declines to save it.
    Messages.WillAnswer(Answer::Yes);
    Messages.WillAnswer(Answer::No);
    annex.Window().close();
    Settle();
    EXPECT_THAT(ListaOkien(), ElementsAre());
    EXPECT_THAT(ListaFormularzy(), ElementsAre());
}

TEST_F(FormWindows, FewerAnnexesAskOnlyAboutTheOnesThatWereTypedIn) {
    QMap<QString, FormDriver> forms;
    // The set opens and closes its windows through these two callbacks, and the second records a
    // driver under each document's alias.
    const tOknaZestawu windows{.Zamknij = [](TFormularz& document) { return ZamknijFormularz(&document); },
                               .Otworz =
                                   [&](TFormularz& document) {
                                       // The result is null for a document that already has a
                                       // window, and then the driver recorded earlier stays.
                                       if (TOknoFormularza* window = OtworzOknoFormularza(&document, {}))
                                           forms[document.DajAlias()] = FormDriver(window);
                                   }};
    const auto open = [&](const QStringList& annexes) {
        OtworzZestaw({.Zeznanie = "PIT28", .Zalaczniki = annexes}, windows);
        Settle();
    };
    open({"PIT28A_1", "PIT28A_2", "PIT28A_3"});
    open({"PIT28A_1", "PIT28A_2"});
    EXPECT_THAT(Messages.Texts, ElementsAre());

    // The annex typed in is the one that the next opening leaves out. PIT28A_3 was dropped before
    // without a question because nobody had typed in it.
    forms["PIT28A_2"].Fill(9, "100");
    Messages.WillAnswer(Answer::No);
    open({"PIT28A_1"});
    // It names nobody.
    EXPECT_THAT(Messages.Texts, ElementsAre("Czy zapisać formularz PIT-28/A ?"));
}

TEST_F(FormWindows, AtTheEndOfTheSessionAnAnnexTakesItsSetWithIt) {
    const FormDriver annex = OpenWithAnnex().second;
    // The flag is global; the rollback restores it when the test ends, so that later tests get
    // their questions again.
    const QScopedValueRollback ending(KoniecSesji, true);
    EXPECT_TRUE(annex.Window().close());
    EXPECT_THAT(Messages.Texts, ElementsAre());
    EXPECT_THAT(ListaFormularzy(), ElementsAre());
}

TEST_F(FormWindows, OneRefusalAtTheEndOfTheProgramKeepsEveryWindow) {
    OpenWithAnnex().second.Fill(10, "100");
    OpenForm("F_PIT37", "osobny").Fill(12, "Kowal");

    // One of the two questions is refused after the other has been answered, and still all three
    // windows stay: the return, its annex and the separate form.
    Messages.WillAnswer(Answer::No);
    Messages.WillAnswer(Answer::Cancel);
    EXPECT_FALSE(ZamknijWszystkieOkna());
    EXPECT_EQ(ListaOkien().size(), 3);

    Messages.WillAnswer(Answer::No);
    Messages.WillAnswer(Answer::No);
    EXPECT_TRUE(ZamknijWszystkieOkna());
    // Two questions in each of the two attempts: the No given in the first is not remembered.
    EXPECT_EQ(Messages.Texts.size(), 4);
    EXPECT_THAT(ListaFormularzy(), ElementsAre());
}

TEST_F(FormWindows, AnOpenPrintDialogForbidsEditingAndClosing) {
    const FormDriver form = OpenSet("PIT37").first();
    form.Click(12);
    TypeText("Nowak");
    Messages.WillAnswer(Answer::Yes);
    PressKey(Qt::CTRL | Qt::Key_W);
    ASSERT_TRUE(QTest::qWaitFor([&] { return MaWydruk(&form.Document()); }));
    // Printing stores the text from the editor before the dialog is up.
    EXPECT_EQ(form.Value(12), "Nowak");

    // Would set the second option of field 8 if editing were allowed.
    form.Click(8, 2);
    EXPECT_FALSE(FlagaPola(form.Value(8), 2));
    EXPECT_FALSE(form.Window().close());

    Messages.Texts.clear();
    Messages.WillAnswer(Answer::No);
    // While the window's own close is refused, closing the document through this call still works
    // with the print dialog open.
    EXPECT_TRUE(ZamknijFormularz(&form.Document()));
    EXPECT_THAT(ListaFormularzy(), ElementsAre());
}

TEST_F(FormWindows, TheWindowsOfASetComeUpTogether) {
    const auto [taxReturn, annex] = OpenWithAnnex();
    const FormDriver other = OpenForm("F_PIT37", "osobny");
    taxReturn.Window().Aktywuj();
    // Stacking order runs from the bottom up. Only the return was activated, yet its annex has
    // also risen above the separate form.
    EXPECT_THAT(taxReturn.Window().mdiArea()->subWindowList(QMdiArea::StackingOrder),
                ElementsAre(&other.Window(), &annex.Window(), &taxReturn.Window()));
}

TEST_F(FormWindows, TheOpeningFlagsLeaveOutTheMenuTheShowingOrTheCalculation) {
    using enum tFlagaOkna;
    OpenForm();
    OpenForm("F_PIT37", "bez menu", Mdi | BezMenu);
    // The first form's menu is gone from the bar too, since the active window has none to offer.
    EXPECT_THAT(MenuBar(), ElementsAre("&Pliki", "&Okna"));

    // The first calculation fills in the year.
    const FormDriver hidden = OpenForm("F_PIT37", "ukryty", Ukryte);
    const FormDriver calculated = OpenForm("F_PIT37", "obliczony", Ukryte | Oblicz);
    EXPECT_FALSE(hidden.Window().isVisible() || calculated.Window().isVisible());
    EXPECT_EQ(hidden.Value(5), "");
    EXPECT_EQ(calculated.Value(5), "2000");

    const FormDriver modal = OpenForm("F_PIT37", "modalny", Ukryte | Modalne);
    EXPECT_EQ(QApplication::activeModalWidget(), &modal.Window());
    // Two of these were never shown and one is modal, so they are closed here explicitly, without
    // questions.
    for (const FormDriver& form : {hidden, calculated, modal})
        form.Window().ZamknijBezPytania();
}

TEST_F(FormWindows, TheMessageWindowFloatsOverAFormThatStandsAlone) {
    PokazListeBledow(Frame.get());
    const FormDriver alone = OpenForm("F_PIT37", "osobny", {});
    alone.Document().Komunikaty.DopiszBlad("error", IdPola(44), tRodzajKomunikatu::Blad);
    OdswiezListeBledow();
    const auto* messages = Frame->findChild<QWidget*>("form_bledy");
    ASSERT_TRUE(messages->isVisible());
    // The transient parent is what keeps one top-level window above another. It has to be the
    // separate form here, although the message list was created for the main window.
    EXPECT_EQ(messages->windowHandle()->transientParent(), alone.Window().windowHandle());
    alone.Window().ZamknijBezPytania();
}

TEST_F(FormWindows, OnlyTheFirstOpensMaximized) {
    DaneGlobalne().Maksymalizacja = true;
    const FormDriver first = OpenForm();
    EXPECT_TRUE(first.Window().isMaximized());
    // QMdiArea may pass the maximized state on to the window activated next, so the first is
    // restored before the second opens.
    first.Window().showNormal();
    EXPECT_FALSE(OpenForm("F_PIT37", "drugi").Window().isMaximized());
}

TEST_F(FormWindows, OutsideTheMainWindowAFormHasItsOwnMenuButton) {
    const FormDriver alone = OpenForm("F_PIT37", "osobny", {});
    // The separate window must have the keyboard before the shortcuts are pressed, as they go to
    // whichever window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&alone.Window()));
    EXPECT_THAT(MenuBar(), ElementsAre("&Pliki", "&Okna"));
    PressKey(Qt::CTRL | Qt::Key_N);
    EXPECT_EQ(alone.View().Strona(), 2);
    PressKey(Qt::Key_F10);
    EXPECT_TRUE(alone.Window().Polecenia().Menu().isVisible());
    PressKey(Qt::Key_Escape);
    alone.Window().ZamknijBezPytania();

    const FormDriver embedded = OpenForm("F_PIT37", "osadzony", tFlagaOkna::Osadzone);
    EXPECT_EQ(embedded.View().size(), Frame->size());
    EXPECT_TRUE(embedded.Part("button_menu1").isVisible());
}

TEST_F(FormWindows, OneTypedAmountDrawsThePageOnce) {
    QList<FormDriver> set;
    OtworzZestaw({.Zeznanie = "PIT36", .Zalaczniki = {"PITC", "PITD", "PITO"}}, {.Otworz = [&](TFormularz& document) {
                     set << FormDriver(
                         OtworzOknoFormularza(&document, document.DajOpis(), Frame.get(), tFlagaOkna::Mdi));
                 }});
    const FormDriver& taxReturn = set.first();
    taxReturn.Window().setFocus();
    // Scrolls to the field and lets the drawing settle before the count is read, so that neither
    // is counted as part of the typing.
    taxReturn.Reveal(100);
    Settle();
    // Without the descriptions the wait below would prove nothing about the redrawing they might
    // cause.
    ASSERT_TRUE(DaneGlobalne().PokazujOpisyPol);

    const int before = taxReturn.View().RysowaniaStrony();
    taxReturn.Fill(100, "1234");
    // Long enough for the field's description to have come up beside it.
    QTest::qWait(300);
    EXPECT_EQ(taxReturn.Value(100), "1234,00");
    EXPECT_EQ(taxReturn.View().RysowaniaStrony() - before, 1);
}

} // namespace
