// A person who does everything in every order, in the real windows and with the real message boxes.

#include "monkey.h"
#include "sample_sets.h"

#include "arvlib/controls/okna_komunikatow.h"
#include "formdoc/dokument/formularze.h"
#include "formdoc/dokument/tekst_wartosci.h"
#include "formdoc/zestaw/zestaw_formul.h"
#include "formwin/boards/okno_plansz.h"
#include "formwin/okna_formularzy.h"
#include "formwin/okno_formularza.h"
#include "platform/global_memory.h"
#include "platform/library.h"
#include "shell/otwieranie/okna_dokumentow.h"
#include "tests/shell/support/desktop.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QMenuBar>

using testing::IsEmpty;

namespace {

constexpr int stepsInWalk = 100;
// The bound for the moves made on the boards in one step; a side window gets half of it.
constexpr int longestStay = 10;

// Each step meets whatever the steps before it left: forms closed, minimised or covered by
// dialogs. An action therefore checks what it needs itself and does nothing if that is missing.
class RandomWalk : public Desktop {
protected:
    RandomWalk() { ZainstalujOknaKomunikatow(); }

    // One walk for one seed. The monkey must live from before the first step until after Quit,
    // because a real message box would otherwise wait for an answer that nobody gives.
    void Walk(Dice& dice) {
        dice_ = &dice;
        monkey_.emplace(dice);
        // An empty list of files deletes what the walk before it saved, so each seed starts
        // without saved sets.
        RestoreSavedFiles(folder, {});
        for (int step = 0; step < stepsInWalk && !HasFailure(); ++step) {
            StillWorking();
            Step();
            Settle();
            // Objects handed to deleteLater() are not deleted by merely processing events here,
            // outside the event loop that would do it. Sending these events explicitly frees them
            // between steps, as in a running program.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        Quit();
        monkey_.reset();
    }

private:
    struct Action {
        const char* Name;
        int Weight;
        void (RandomWalk::*Do)();
    };

    // Picks an action by weight. The weights add up to 49, so filling in a field, at 12, is about
    // every fourth choice.
    void Step() {
        static constexpr Action actions[] = {
            {"fill in a field", 12, &RandomWalk::FillField},
            {"go on with the keyboard", 6, &RandomWalk::UseKeyboard},
            {"click in the form", 3, &RandomWalk::ClickInForm},
            {"turn the wheel", 1, &RandomWalk::Scroll},
            {"choose from the form's menu", 6, &RandomWalk::UseFormMenu},
            {"choose from the main menu", 3, &RandomWalk::UseMainMenu},
            {"work on the boards", 3, &RandomWalk::UseBoards},
            {"use the clipboard", 2, &RandomWalk::UseClipboard},
            {"press a field's button", 2, &RandomWalk::UseFieldButton},
            {"work in a side window", 6, &RandomWalk::UseSideWindow},
            {"turn to another form", 3, &RandomWalk::SwitchForm},
            {"open, attach, detach", 1, &RandomWalk::OpenSomeSet},
            {"save and come back", 1, &RandomWalk::ComeBack},
        };
        // An earlier step may have closed the main window, for instance from its menu. The restart
        // then takes the place of this step.
        if (!program || !Window().isVisible())
            return Restart();
        // The slip that the program offers at its start belongs to no set.
        if (!BiezaceOknoFormularza() || (ListaZestawow().isEmpty() && dice_->OneIn(3)))
            return OpenSomeSet();

        QList<const Action*> weighted;
        // Puts as many copies of the pointer into the list as the weight says, so an even choice
        // among them is a weighted one.
        for (const Action& action : actions)
            weighted.insert(weighted.size(), action.Weight, &action);
        const Action& action = *dice_->OneOf(weighted);
        Trace(action.Name);
        (this->*action.Do)();
    }

    // Needs a current form window, which Step makes sure of. Turning to the window runs pending
    // events and these may close the form, so callers ask IsOpen() before they use it.
    FormDriver FrontForm() {
        FormDriver form(BiezaceOknoFormularza());
        if (form.Window().isMinimized())
            form.Window().showNormal();
        monkey_->TurnTo(form.Window());
        return form;
    }

    /// Clicks a field, which ticks it if it has boxes. Answers whether it takes text.
    bool ClickSomeField(const std::function<bool(const TCustomFormul&, quint16 field)>& suits = {}) {
        const FormDriver form = FrontForm();
        if (!form.IsOpen())
            return false;
        const TCustomFormul& document = form.Document();
        QList<TNrPola> fields = PolaFormularza(document);
        fields.removeIf([&](TNrPola key) { return suits && !suits(document, key.Pole); });
        // If no field suits, value() yields a default key instead of reading outside the list, and
        // the test for field 0 ends the attempt. A field without a page has no place to click
        // either.
        const TNrPola key = fields.value(dice_->Below(fields.size()));
        if (key.Pole == 0 || document.DajPolozeniePola(key).Strona == 0)
            return false;
        const bool hasBoxes = JestPrzelacznikiem(document.DajTypPola(key.Pole));
        Trace(QString("  %1 %2").arg(document.NazwaFormularza).arg(key.Pole));
        // A field with boxes gets a click in box 1 or 2; any other field is clicked as a whole,
        // with 0.
        form.Click(key.Pole, hasBoxes ? 1 + dice_->Below(2) : 0);
        return !hasBoxes;
    }

    void FillField() {
        if (ClickSomeField())
            monkey_->TypeSomething();
        if (dice_->OneIn(2))
            monkey_->PressSomeKey();
    }

    void UseKeyboard() {
        monkey_->PressSomeKey();
        if (dice_->OneIn(2))
            monkey_->TypeSomething();
    }

    void ClickInForm() {
        if (const FormDriver form = FrontForm(); form.IsOpen())
            monkey_->Poke(form.Window());
    }

    void Scroll() {
        const Qt::KeyboardModifier modifier = dice_->OneOf({Qt::NoModifier, Qt::ControlModifier, Qt::ShiftModifier});
        if (const FormDriver form = FrontForm(); form.IsOpen())
            TurnWheel(form.Page(), form.Page().rect().center(), dice_->OneOf({-5, -1, 1, 5}), modifier);
    }

    // Triggers the action directly, without opening the menu. Separators and other unnamed items,
    // submenus, and what is disabled or hidden are left out. If the action opens a modal dialog,
    // trigger() returns only after the monkey has dealt with it.
    void ChooseFrom(const QObject& menus) {
        QList<QAction*> items = menus.findChildren<QAction*>();
        items.removeIf([](const QAction* item) {
            return item->objectName().isEmpty() || item->menu() || !item->isEnabled() || !item->isVisible();
        });
        QAction* item = dice_->OneOf(items);
        Trace("  " + item->objectName());
        item->trigger();
    }

    void UseFormMenu() {
        if (const FormDriver form = FrontForm(); form.IsOpen())
            ChooseFrom(form.Part("formularz"));
    }

    void UseMainMenu() {
        monkey_->TurnTo(Window());
        ChooseFrom(*Window().menuBar());
    }

    // Either a date field with Ctrl+D or a field that has a procedure with F2. The key is pressed
    // even if no such field was found, and then goes to whatever has the keyboard.
    void UseFieldButton() {
        const bool calendar = dice_->OneIn(3);
        ClickSomeField([=](const TCustomFormul& document, quint16 field) {
            return calendar ? document.DajTypPola(field) == tTypPola::Data : bool(document.DajProcedurePola(field));
        });
        monkey_->Press(calendar ? Qt::CTRL | Qt::Key_D : QKeyCombination(Qt::Key_F2));
    }

    void UseClipboard() {
        monkey_->TurnTo(Window());
        // Pasting stands twice, so it is as likely as copying and cutting together.
        Item(dice_->OneOf({"CopyItem", "CutItem", "PasteItem", "PasteItem"})).trigger();
    }

    void UseBoards() {
        const FormDriver form = FrontForm();
        if (QAction* open = form.IsOpen() ? form.Window().findChild<QAction*>("Edytujwplanszach1") : nullptr)
            open->trigger();
        // Opening the boards can end with the form closed, so IsOpen() is asked again. The boards
        // may vanish at any move, which the QPointer shows to the loop.
        const QPointer<QWidget> boards = form.IsOpen() ? PlanszeOkna(&form.Window()) : nullptr;
        for (int moves = dice_->Below(longestStay); moves > 0 && boards; --moves) {
            if (dice_->OneIn(2))
                monkey_->Poke(*boards);
            else
                UseKeyboard();
        }
        if (boards && dice_->OneIn(2))
            boards->close();
    }

    /// The boards, the messages, the help, the open dialog.
    void UseSideWindow() {
        QList<QWidget*> windows = Window().findChildren<QWidget*>();
        // findChildren returns every widget below the main window; only those that are visible
        // windows of their own remain.
        windows.removeIf([](const QWidget* widget) { return !widget->isWindow() || !widget->isVisible(); });
        if (windows.isEmpty())
            return;
        // Any poke may close and delete the window, so the pointer is checked before each further
        // use.
        const QPointer window = dice_->OneOf(windows);
        monkey_->TurnTo(*window);
        for (int pokes = dice_->Below(longestStay / 2); pokes > 0 && window; --pokes)
            monkey_->Poke(*window);
        if (window && dice_->OneIn(6))
            window->close();
    }

    void SwitchForm() {
        // The list cannot be empty here, as Step has already found a current form window.
        TOknoFormularza* form = dice_->OneOf(ListaOkien());
        form->mdiArea()->setActiveSubWindow(form);
    }

    void OpenSomeSet() {
        tWyborZestawu choice{1 + dice_->Below(2), dice_->OneOf({"PIT36", "PIT37", "PIT28"})};
        // An open set that has a number is usually asked for again, with a new choice of annexes,
        // so that the same set changes instead of others piling up. value(0) gives null if no set
        // is open.
        if (const TZestawFormul* open = ListaZestawow().value(0); open && NumerZestawu(*open) && !dice_->OneIn(3))
            choice = {NumerZestawu(*open), ZeznanieZestawu(NumerZestawu(*open))};
        // Annexes are drawn without regard to the return, so combinations that do not belong
        // together are asked for as well.
        for (const QString& annex : FullSet().Zalaczniki + QStringList{"NIP3", "PIT28A_1", "PIT28B_1"}) {
            if (dice_->OneIn(4))
                choice.Zalaczniki << annex;
        }
        Trace(QString("  %1 %2 ").arg(choice.Numer).arg(choice.Zeznanie) + choice.Zalaczniki.join(' '));
        monkey_->TurnTo(Window());
        OtworzZestawWOknach(choice);
    }

    /// A set that would close without a question must come back as it is, whether it was saved just now or long ago.
    void ComeBack() {
        TZestawFormul* set = ZestawOkna(BiezaceOknoFormularza());
        // The number identifies the set after the restart, so a set without one cannot be looked
        // up again. Text still being edited must be accepted first, or the contents compared below
        // would lack it.
        if (!set || NumerZestawu(*set) == 0 || !ZatwierdzEdycjeOkien(set->Glowny(), true))
            return;
        // Opening calculates every member in full, so a set comes back as a full calculation leaves it: an
        // incremental one may have left a result that only a change of an earlier field would bring up to date.
        for (TFormularz* member : set->DokumentyZestawu())
            member->ObliczCaly();
        // A member that never came from the base counts as changed. If there is none of either
        // kind, nothing is saved now and the comparison tests an earlier save.
        const auto isChanged = [](const TFormularz* member) { return member->Dane().Zmieniony || !member->ZBazy; };
        if (std::ranges::any_of(set->DokumentyZestawu(), isChanged) && !ZapiszOkno(BiezaceOknoFormularza()))
            return;
        const tWyborZestawu choice = DajWyborZestawu(NumerZestawu(*set), ZeznanieZestawu(NumerZestawu(*set)));
        // Both copies are taken before Restart, which destroys the set that they describe.
        const Contents saved = ContentsOf(*set);

        Restart();
        // Only the number and the name of the return are carried over. The annexes are looked up
        // anew, so one that did not reach the disk is missing from the comparison and fails it.
        OtworzZestawWOknach(DajWyborZestawu(choice.Numer, choice.Zeznanie));
        ASSERT_EQ(ListaZestawow().size(), 1);
        EXPECT_EQ(ContentsOf(*ListaZestawow().first()), saved);
    }

    void Restart() {
        Quit();
        ASSERT_TRUE(Start());
    }

    void Quit() {
        // Refusing answers "no" to the question about unsaved changes. A random answer might save,
        // or cancel the closing.
        monkey_->Refuses = true;
        if (program)
            Window().close();
        Stop();
        monkey_->Refuses = false;

        // After the stop nothing may remain: no open form, no block of global memory, no loaded
        // library from the program's folder. A leak from any step of the walk shows up here.
        EXPECT_THAT(ListaFormularzy(), IsEmpty());
        EXPECT_EQ(platform::LiveBlockCount(), 0);
        for (const QString& library : QDir(folder.Path()).entryList({"*.F_I", "CALCDED1.DLL"}))
            EXPECT_FALSE(platform::IsLibraryLoaded(folder.Path(library))) << library.toStdString();
    }

    // Set by Walk and of use only while it runs, since the dice belong to its caller.
    Dice* dice_ = nullptr;
    std::optional<Monkey> monkey_;
};

} // namespace

TEST_F(RandomWalk, BreaksNothingAndLosesNothing) {
    ForEachSeed(1, [this](Dice& dice) { Walk(dice); });
}
