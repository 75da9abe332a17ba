/*
 * Runs one set of tests on two editors, the single-line TARVEdit and the in-place tEdit_formul, so
 * both must complete, store and refuse text alike. Small overloaded functions hide where their
 * interfaces differ. The fixture sets up a global dictionary of two place names, stored in a
 * temporary folder, and puts the editor in a window beside a second field, since leaving the
 * editor is what saves words. The tests at the end cover in-place editing alone.
 */
#include "arvlib/controls/edycja.h"
#include "arvlib/controls/edytor_pola.h"
#include "arvlib/controls/przycisk_narozny.h"
#include "arvlib/core/slownik.h"
#include "tests/support/input.h"
#include "tests/support/printers.h"
#include "tests/support/sandbox.h"

#include <QBoxLayout>
#include <QClipboard>
#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

QString TextOf(const TARVEdit& edit) {
    return edit.text();
}
QString TextOf(const tEdit_formul& edit) {
    return edit.Tekst();
}
// Returns the handler itself by reference, so a test can assign to it whatever its name in the
// editor.
std::function<bool()>& Permission(TARVEdit& edit) {
    return edit.OnEditPerrmit;
}
std::function<bool()>& Permission(tEdit_formul& edit) {
    return edit.OnCzyEdycjaDozwolona;
}
// A text area receives its mouse events through the viewport, a line edit directly.
QWidget* MouseTarget(TARVEdit& edit) {
    return &edit;
}
QWidget* MouseTarget(tEdit_formul& edit) {
    return edit.viewport();
}

template <class Editor>
class TextEditor : public testing::Test {
protected:
    // The dictionary is global and has to be ready before the editor is given a name in it.
    // "poczta" is a second name for the same words, but there completion works on the whole text
    // rather than on single words.
    TextEditor() {
        GlobalnySlownik = std::make_unique<TARVDict>();
        GlobalnySlownik->DodajSlownik("miejsc", "miejscowości");
        GlobalnySlownik->DodajAlias("poczta", "miejsc", false);
        GlobalnySlownik->SetNazwaZbioru(folder.Path("slowa1.dta"));
        GlobalnySlownik->Wczytaj();
        GlobalnySlownik->UstawSlowa("miejsc", {"Łomża", "Nowy Sącz"});

        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        edit->SetNazwaSlownika("miejsc");
        ShowActive(window);
    }
    // These globals would otherwise carry over into the next test.
    ~TextEditor() override {
        GlobalnySlownik.reset();
        ProcWyboruSlowa = nullptr;
        AutoZapamSlow = false;
    }

    void Paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }

    // The menu runs its own event loop and holds up sendEvent until it closes. The key press is
    // therefore queued beforehand and runs inside that loop; the menu is closed afterwards, in
    // case a disabled entry left it open.
    void ChooseFromMenu(Qt::Key mnemonic) {
        QTimer::singleShot(0, [=] {
            QWidget* menu = QApplication::activePopupWidget();
            QTest::keyClick(menu, mnemonic);
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, {}, {});
        QApplication::sendEvent(MouseTarget(*edit), &event);
    }

    TempFolder folder;
    QWidget window;
    Editor* edit = new Editor;
    QLineEdit* other = new QLineEdit;
};

using Editors = testing::Types<TARVEdit, tEdit_formul>;
TYPED_TEST_SUITE(TextEditor, Editors);

// The suggestion follows the case of what was typed: "ło" gives "łomża", "Ł" gives "Łomża".
// Backspace removes just the suggested part, further typing replaces it, and Right accepts it with
// a space ready for the next word.
TYPED_TEST(TextEditor, CompletesAWordWhichTypingOverridesAndRightAccepts) {
    auto* edit = this->edit;
    TypeText(edit, "z ło");
    EXPECT_EQ(TextOf(*edit), "z łomża");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(TextOf(*edit), "z ło");
    TypeText(edit, "wów,Ł");
    QTest::keyClick(edit, Qt::Key_Right);
    TypeText(edit, "5");
    EXPECT_EQ(TextOf(*edit), "z łowów,Łomża 5");
}

// "Nowy S" finds "Nowy Sącz" although it spans two words. An N typed in front of "owy" would match
// too, but nothing is suggested while text follows the caret.
TYPED_TEST(TextEditor, CompletesAWholeTextOnlyAtItsEnd) {
    auto* edit = this->edit;
    edit->SetNazwaSlownika("poczta");
    TypeText(edit, "Nowy S");
    QTest::keyClick(edit, Qt::Key_Right);
    EXPECT_EQ(TextOf(*edit), "Nowy Sącz");

    edit->clear();
    TypeText(edit, "owy");
    QTest::keyClick(edit, Qt::Key_Home);
    TypeText(edit, "N");
    EXPECT_EQ(TextOf(*edit), "Nowy");
}

TYPED_TEST(TextEditor, ThePickerReplacesTheWordAtTheCaretAndSaves) {
    auto* edit = this->edit;
    QStringList searched;
    ProcWyboruSlowa = [&](QWidget&, QString& text, const QString&) {
        searched << std::exchange(text, "kotek");
        return true;
    };
    TypeText(edit, "ala ma kota i psa");
    // Eight steps back put the caret inside "kota", after "ko". That part is what the picker is
    // asked for, yet the whole word is replaced.
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_F4);
    EXPECT_EQ(TextOf(*edit), "ala ma kotek i psa");
    EXPECT_TRUE(this->folder.Read("slowa1.dta").contains("Nowy"));

    auto* button = edit->template findChild<tClick*>();
    QTest::mouseClick(button, Qt::LeftButton);
    // The second search gets "kotek", since the caret was left at the end of the inserted word.
    EXPECT_THAT(searched, ElementsAre("ko", "kotek"));
    this->other->setFocus();
    EXPECT_FALSE(button->isVisible());
}

// Leaving the field splits the text into words: numbers, asterisks and punctuation fall away, and
// the two new names join the others in Polish alphabetical order.
TYPED_TEST(TextEditor, RemembersTypedWordsWithoutNumbersOnLeaving) {
    AutoZapamSlow = true;
    TypeText(this->edit, "3 Warszawa, 12,50000 ****** 7/Kraków.");
    this->other->setFocus();
    EXPECT_THAT(GlobalnySlownik->DajSlowa("miejsc"), ElementsAre("Kraków", "Łomża", "Nowy Sącz", "Warszawa"));
}

TYPED_TEST(TextEditor, NothingChangesWithoutPermission) {
    auto* edit = this->edit;
    TypeText(edit, "abc");
    ProcWyboruSlowa = [](QWidget&, QString& text, const QString&) { return !(text = "wybrane").isEmpty(); };
    int asked = 0;
    // Refuses every time while counting the questions, as the count never falls below zero.
    Permission(*edit) = [&] { return ++asked < 0; };

    // These two entries only select and copy, so they need no permission and must not ask for it.
    this->ChooseFromMenu(Qt::Key_W);
    this->ChooseFromMenu(Qt::Key_K);
    EXPECT_EQ(QApplication::clipboard()->text(), "abc");
    EXPECT_EQ(asked, 0);

    TypeText(edit, "x");
    for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_F2})
        QTest::keyClick(edit, key);
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    this->ChooseFromMenu(Qt::Key_T);
    this->Paste("x");
    EXPECT_EQ(TextOf(*edit), "abc");
    // One question for each attempt: the typed x, three keys, Ctrl+X, the menu's T and the paste.
    EXPECT_EQ(asked, 7);
}

// Typing drops the single letters Ж and ţ, while a paste holding one bad character is refused
// whole. Text from an input method is checked too. A pasted line break becomes one space, and the
// break at the end disappears.
TYPED_TEST(TextEditor, RefusesWhatCannotBeStoredAndPastesOneLine) {
    auto* edit = this->edit;
    TypeText(edit, "żЖţ\u00a0");
    this->Paste("ok ✓");
    QInputMethodEvent composed;
    composed.setCommitString("ñ");
    QApplication::sendEvent(edit, &composed);
    this->Paste("a\r\nb\n");
    EXPECT_EQ(TextOf(*edit), "ż\u00a0a b");
}

// A line break counts as two characters: "a\r\nb" takes 4 of the 7, the new break makes 6, c fills
// the last place and d is refused.
TEST(InPlaceEditor, KeepsLinesAsCrLfWithinItsLength) {
    tEdit_formul edit;
    edit.SetMaxLength(7);
    edit.UstawTekst("a\r\nb");
    edit.moveCursor(QTextCursor::End);
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.Tekst(), "a\r\nb") << "a single line leaves Enter to its parent";

    edit.UstawWielowierszowy(true);
    QTest::keyClick(&edit, Qt::Key_Return, Qt::ShiftModifier);
    TypeText(&edit, "cd");
    EXPECT_EQ(edit.Tekst(), "a\r\nb\r\nc");
}

using MovingEditor = TextEditor<tEdit_formul>;

// The same editor moves from field to field, so UstawTekst must store the typed "Sopot" before
// replacing it. "Niewpisane" was set and not typed, so leaving the field does not store it.
TEST_F(MovingEditor, RemembersAFieldsWordsBeforeItShowsTheNextField) {
    AutoZapamSlow = true;
    TypeText(edit, "Sopot");
    edit->UstawTekst("Niewpisane");
    edit->SetNazwaSlownika("poczta");
    other->setFocus();
    EXPECT_THAT(GlobalnySlownik->DajSlowa("miejsc"), ElementsAre("Łomża", "Nowy Sącz", "Sopot"));
}

} // namespace
