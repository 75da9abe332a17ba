/*
 * Drives the commands of a form window as a person would and checks what is left in the document,
 * the clipboard and the message log: going to a field, cutting and pasting a range, notes, the
 * choice from a tree of options and the menu's shortcuts. The dialogs are modal, so a test first
 * hands its steps to InNextDialog and then starts the command that opens the dialog. Expectations
 * inside those steps run while the command is still under way; those after it see the result.
 */
#include "arvlib/controls/edytor_pola.h"
#include "dialogs/pola/wybor_opcji.h"
#include "dialogs/pola/zakres_schowka.h"
#include "formdoc/dokument/formularze.h"
#include "formdoc/dokument/tekst_wartosci.h"
#include "formdoc/dokument/zatwierdzanie.h"
#include "formwin/edycja/edycja_pol.h"
#include "formwin/okno_formularza.h"
#include "formwin/polecenia/polecenia_schowka.h"
#include "formwin/widok/widok_formularza.h"
#include "tests/formwin/support/form_window_test.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>
#include <gmock/gmock.h>

using platform::Answer;
using testing::ElementsAre;

namespace {

using Commands = FormWindowTest;

QComboBox& Box(QDialog& dialog, const QString& name = "edit_nrPola") {
    return *dialog.findChild<QComboBox*>(name);
}

void TypeOver(QComboBox& box, const QString& text) {
    // Selecting first makes the keys replace the preset text. The keys arrive one by one, so the
    // box passes through each shorter text on the way: "44" is "4" for a moment.
    box.lineEdit()->selectAll();
    QTest::keyClicks(&box, text);
}

// The first button that matches wins. A caption matches by any part of it, with its ampersand,
// while an object name has to match whole; without a match the test fails but goes on.
void Press(QDialog& dialog, const QString& textOrName) {
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (button->text().contains(textOrName) || button->objectName() == textOrName)
            return button->click();
    }
    ADD_FAILURE() << "no button " << textOrName.toStdString();
}

tEdit_formul& Memo(QDialog& dialog) {
    return *dialog.findChild<tEdit_formul*>();
}

void OpenNotes(const FormDriver& form) {
    form.Window().findChild<QAction*>("Notatki1")->trigger();
    Settle();
}

TEST_F(Commands, GoToFieldCommitsAndTurnsThePage) {
    const FormDriver form = OpenForm();
    form.Click(44);
    TypeText("100");
    // Opens the dialog by its shortcut, checks the preset name and returns the field that is
    // current afterwards. The steps run later, inside PressKey, and take copies of both names.
    const auto goTo = [&](const QString& preset, const QString& name) {
        InNextDialog([=](QDialog& dialog) {
            EXPECT_EQ(Box(dialog).currentText(), preset);
            TypeOver(Box(dialog), name);
            dialog.accept();
        });
        PressKey(Qt::CTRL | Qt::Key_P);
        return form.CurrentField();
    };
    // Names are not numbers: 105B is field 306, and its case does not matter, as the box shows
    // 105b next time. An unknown name such as 999 leaves no current field, which reads as 0.
    EXPECT_EQ(goTo("44", "105B"), 306);
    EXPECT_EQ(form.Value(44), "100,00");
    EXPECT_EQ(goTo("105b", "12"), 12);
    EXPECT_EQ(form.View().Strona(), 1);
    EXPECT_EQ(goTo("12", "999"), 0);
}

TEST_F(Commands, AReturnCutAndPastedBackIsUnchanged) {
    const QList<FormDriver> set = OpenSet("PIT37", {"PITO"});
    const FormDriver& form = set.first();
    for (const auto& [field, text] :
         std::initializer_list<std::pair<int, const char*>>{{1, "1234563218"},
                                                            {9, "Pierwszy Urząd\r\nw Łodzi"},
                                                            {12, "Żak"},
                                                            {14, "04-03-1970"},
                                                            {404, "Polska"},
                                                            {405, "Łódź, Długa 1"},
                                                            {44, "30000,10"},
                                                            {45, "1000"},
                                                            {104, "500"}})
        ZatwierdzTekst(form.Document(), IdPola(field), text);
    ZatwierdzKratke(form.Document(), IdPola(6), 1, true);
    ZatwierdzTekst(set.last().Document(), IdPola(27), "100");
    // With text selected in an open editor KopiujDoSchowka would take just that text; with the
    // editor closed, the range goes through the dialog.
    form.Editing().ZamknijEdytor();
    const auto values = [&] { return DajTekstWartosci(form.Document()) + DajTekstWartosci(set.last().Document()); };

    const auto cutAndPaste = [&](Answer recalculate) {
        const QStringList before = values();
        InNextDialog([](QDialog& dialog) { Press(dialog, "&Usuń"); });
        KopiujDoSchowka(true, &form.Window());
        EXPECT_EQ(form.Value(12) + form.Value(44) + form.Value(124), "");
        EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("\r\np12=Żak\r\n"));

        form.Editing().ZatwierdzPole(IdPola(44));
        Messages.WillAnswer(recalculate);
        InNextDialog([](QDialog& dialog) { Press(dialog, "&Wczytaj"); });
        WklejZeSchowka(&form.Window());
        EXPECT_EQ(values(), before);
    };
    cutAndPaste(Answer::Yes);
    // Amounts typed over calculated ones come back when the form is not recalculated.
    ZatwierdzTekst(form.Document(), IdPola(105), "100");
    ZatwierdzTekst(form.Document(), IdPola(305), "20");
    cutAndPaste(Answer::No);
    EXPECT_EQ(Messages.Texts, QStringList(2, "Czy przeliczyć formularz ?"));
}

TEST_F(Commands, EveryFormComesBackFromTheRangeThatTheDialogOffers) {
    for (const QString& file : QDir(Program.Path()).entryList({"*.F_I"})) {
        SCOPED_TRACE(file.toStdString());
        TFormularz& document = *OtworzFormularz(file.section('.', 0, 0), "key");
        // Each field gets a value of its own, so that one pasted into the wrong field shows up.
        // Fields of other types keep what they have.
        for (const TNrPola field : PolaFormularza(document)) {
            // Ten digits, as a NIP must be, and the field's number among them.
            if (const tTypPola type = document.DajTypPola(field.Pole); type == tTypPola::Tekst)
                document.UstawWartosc(field, QString::number(1000000000 + field.Pole));
            else if (JestKwota(type))
                document.UstawWartosc(field, QString::number(field.Pole));
        }
        document.ObliczCaly();
        const QStringList before = DajTekstWartosci(document);

        Tform_CopyToClip dialog(nullptr);
        dialog.UstawFormularz(document);
        const QString text = KopiujPola(document, dialog.DajZakres(), true);
        document.WyczyscWartosci();
        // The question about recalculating is answered with No, so what is compared comes from the
        // clipboard text alone.
        Messages.WillAnswer(Answer::No);
        WklejPola(document, dialog.DajZakres(), LinieSchowka(text));
        EXPECT_EQ(DajTekstWartosci(document), before);
    }
}

TEST_F(Commands, CutTakesOnlyTheSelectedTextOrAProperRange) {
    const FormDriver form = OpenForm();
    form.Fill(44, "100");
    form.Editing().EdytorPola().selectAll();
    KopiujDoSchowka(true, &form.Window());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "100,00");
    EXPECT_EQ(form.Value(44), "100,00");

    // Moving the cursor drops the selection, and so the same command now opens the range dialog.
    form.Editing().EdytorPola().moveCursor(QTextCursor::End);
    InNextDialog([](QDialog& dialog) {
        // "x" and "43" are refused with a message each and leave the dialog open, which the next
        // round checks; "44" is taken.
        for (const char* last : {"x", "43", "44"}) {
            EXPECT_TRUE(dialog.isVisible());
            TypeOver(Box(dialog, "edit_doPola"), last);
            Press(dialog, "&Bez numerów");
            dialog.accept();
        }
    });
    KopiujDoSchowka(true, &form.Window());
    EXPECT_EQ(Messages.Texts.size(), 2);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "100,00");
    EXPECT_EQ(form.EditorText(), "");
}

TEST_F(Commands, ARangeDialogTakesNamesOfItsDocumentOrElseNumbers) {
    // Without a document the text can only be a number. With one it is looked up among the field
    // names: 105a is 305, and 999, which is no field there, leaves the box empty.
    Tform_pasteFromClip dialog(nullptr, {});
    TypeOver(Box(dialog, "edit_odPola"), "12");
    EXPECT_EQ(dialog.DajPole(tKoniecZakresu::Od), IdPola(12));

    dialog.UstawFormularz(*OtworzFormularz("F_PIT37", "key"));
    TypeOver(Box(dialog, "edit_odPola"), "105a");
    dialog.UstawPole(tKoniecZakresu::Do, IdPola(999));
    EXPECT_EQ(dialog.DajPole(tKoniecZakresu::Od), IdPola(305));
    EXPECT_EQ(Box(dialog, "edit_doPola").currentText(), "");
}

TEST_F(Commands, ARangeReachesTheLastFieldAsItIsReadAndAllBeforeIt) {
    // PIT-36 is read 1..139, then the sources of losses (311, "140/141"), then 140..205.
    TFormularz& document = *OtworzFormularz("F_PIT36", "key");
    Tform_CopyToClip dialog(nullptr);
    dialog.UstawFormularz(document);
    EXPECT_EQ(Box(dialog, "edit_doPola").currentText(), "205");
    EXPECT_TRUE(dialog.DajZakres().Zawiera(IdPola(311)));

    // Short of the last field the range goes by numbers: 311 is read before 140 and yet falls
    // outside, being greater than 204. An end at 205, the last field read, takes it in.
    TypeOver(Box(dialog, "edit_doPola"), "204");
    EXPECT_FALSE(dialog.DajZakres().Zawiera(IdPola(311)));
    EXPECT_FALSE(dialog.DajZakres().Zawiera(IdPola(205)));
}

TEST_F(Commands, NotesAreStoredFieldByField) {
    const FormDriver form = OpenForm();
    const TFormularz& document = *ZywyFormularz(&form.Document());
    form.Click(44);
    InNextDialog([](QDialog& dialog) {
        Memo(dialog).insertPlainText("first\nsecond");
        Press(dialog, "&2.");
        Press(dialog, "edit_nrPola_nastepne");
        EXPECT_EQ(Memo(dialog).Tekst(), "");
        Box(dialog).setCurrentIndex(0);
        QTest::keyClicks(&Memo(dialog), "whole");
        dialog.accept();
    });
    OpenNotes(form);
    EXPECT_EQ(document.DajNotatke("44"), (tNotatka{"first\r\nsecond", tZakresNotatki::Wszystkie}));
    EXPECT_EQ(document.DajNotatke("0"), tNotatka{"whole"});
    EXPECT_FALSE(document.MaNotatke("45"));
    EXPECT_TRUE(form.Part("button_nota").isVisible());

    form.Document().Dane().Zmieniony = false;
    InNextDialog([](QDialog& dialog) {
        // Leaving a field and coming back must not store anything by itself: after reject the note
        // deleted here is still there and the document counts as unchanged.
        TypeOver(Box(dialog), "12");
        TypeOver(Box(dialog), "44");
        Press(dialog, "&Usuń");
        dialog.reject();
    });
    OpenNotes(form);
    EXPECT_TRUE(document.MaNotatke("44"));
    EXPECT_FALSE(form.Document().Dane().Zmieniony);
}

TEST_F(Commands, TheListOfNotesLeadsToOne) {
    const FormDriver form = OpenForm();
    TFormularz& document = *ZywyFormularz(&form.Document());
    document.UstawNotatke("0", {"whole"});
    document.UstawNotatke("105a", {"two\r\nlines"});
    form.Click(44);
    // The list opens from within the editor, so its steps are handed over only there, just before
    // the button is pressed.
    InNextDialog([this](QDialog& editor) {
        InNextDialog([](QDialog& dialog) {
            auto& list = *dialog.findChild<QTreeWidget*>();
            EXPECT_EQ(list.topLevelItemCount(), 2);
            EXPECT_EQ(list.topLevelItem(0)->text(0), "0");
            EXPECT_EQ(list.topLevelItem(1)->text(1), "two lines");
            // Nothing is chosen yet, so the first accept only brings the message, and the list
            // stays open for the second.
            dialog.accept();
            list.setCurrentItem(list.topLevelItem(1));
            dialog.accept();
        });
        Press(editor, "&Lista");
        EXPECT_EQ(Box(editor).currentText(), "105a");
        Press(editor, "&Usuń");
        editor.accept();
    });
    OpenNotes(form);
    EXPECT_THAT(Messages.Texts, ElementsAre("Wpierw ze spisu wybierz notatkę"));
    EXPECT_FALSE(document.MaNotatke("105a"));
}

TEST_F(Commands, TextChoiceSearchesItsTreeAndKeepsTheChoice) {
    Tform_wyborOpcji dialog(nullptr);
    // The first entry gives the title. An entry without a leading space is a group, one with a
    // space belongs to the group above, and the part after the equals sign is its value, read
    // without the \1 in front.
    dialog.UstawOpcje({"Kody=\2", "Owoce=", " Jabłko=\1J1", " Gruszka=G", "Zboża=", " Żyto=Z"});
    auto& tree = *dialog.findChild<QTreeWidget*>();
    auto& search = *dialog.findChild<QLineEdit*>();
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Kody");
    dialog.ZaznaczWartosc("j1");
    EXPECT_EQ(dialog.WybranaWartosc(), "J1");
    EXPECT_TRUE(tree.topLevelItem(0)->isExpanded());

    search.setText("żY");
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree.topLevelItem(0)->childCount() == 0; }));
    EXPECT_TRUE(tree.topLevelItem(1)->isExpanded() && tree.topLevelItem(1)->childCount() == 1);
    dialog.accept();
    EXPECT_THAT(Messages.Texts, ElementsAre("Proszę wybrać pozycję listy"));

    search.clear();
    // J1 is the choice again once the search is empty, so one step down is G; from a lost choice
    // it would not be. A further step lands on the group Zboża, where accept only opens the
    // branch.
    QTest::keyClick(&search, Qt::Key_Down);
    EXPECT_EQ(dialog.WybranaWartosc(), "G");
    QTest::keyClick(&search, Qt::Key_Down);
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible() && tree.topLevelItem(1)->isExpanded());
    QTest::keyClick(&search, Qt::Key_End);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.WybranaWartosc(), "Z");
}

} // namespace

TEST_F(Commands, AKeyStandsInTheShortcutColumnAndNotInTheName) {
    const FormDriver form = OpenForm();
    for (const QAction* item : form.Window().findChildren<QAction*>()) {
        // An action's text holds the name, a tab and the shortcut. The pattern catches a name that
        // still ends in something like "(F1)" or "(Ctrl+P)".
        const QString name = item->text().section('\t', 0, 0);
        EXPECT_FALSE(name.contains(QRegularExpression(R"(\((F\d+|Ctrl\+.*)\))"))) << name.toStdString();
    }
    EXPECT_EQ(form.Window().findChild<QAction*>("PomocDlaFormul")->text().section('\t', 1), "F1");
}

TEST_F(Commands, TheYearOfARetainerReturnHasItsHelp) {
    const FormDriver form = OpenForm("F_PIT28", "PIT282000_z1");
    form.Click(4);
    EXPECT_TRUE(form.Part("button_data").isVisible());
    EXPECT_TRUE(form.Part("button_pomoc").isVisible());
}
