/*
 * Works with the word dictionaries as a user does: an edit field opens the picker by keyboard,
 * words are added, removed or imported, and the program is ended and started again to see what was
 * kept. GlobalnySlownik is the state shared by the field, the dialogs and the import, and it
 * exists between the program's start and end, unless dictionaries are switched off. The dialogs
 * are modal, so the reaction is registered before the key or call that opens them, and results are
 * checked after it returns.
 */
#include "arvlib/controls/edycja.h"
#include "arvlib/controls/lista_kratek.h"
#include "dialogs/slowniki/edytor_slownika.h"
#include "dialogs/slowniki/import_slow.h"
#include "dialogs/slowniki/lista_wyboru.h"
#include "dialogs/slowniki/slowniki_programu.h"
#include "formdoc/program/srodowisko.h"
#include "formdoc/program/ustawienia.h"
#include "platform/code_page.h"
#include "tests/support/file_faults.h"
#include "tests/support/input.h"
#include "tests/support/message_log.h"
#include "tests/support/printers.h"
#include "tests/support/sandbox.h"

#include <QPushButton>
#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// The program's start and end, without its forms.
struct RunningProgram {
    // The start comes before the settings are read, and the destructor makes the matching end.
    // Restart relies on this pair to send settings and words through the disk.
    explicit RunningProgram(const QString& folder) {
        EXPECT_TRUE(StartDanegl(folder));
        WczytajUstawienia();
    }
    ~RunningProgram() { ZakonczDanegl(); }

    // As a member it is built before the constructor's body and destroyed after the destructor's,
    // so it is there during both the start and the end.
    TSlownikiProgramu Dictionaries;
};

class Dictionaries : public testing::Test {
protected:
    void Restart() {
        // The old program has to finish first, because its end writes what the new one reads from
        // the same folder.
        program.reset();
        program.emplace(folder.Path());
    }

    void Pick(const QString& dictionary, const std::function<void(Tform_edytorSlownika&)>& action) {
        edit.SetNazwaSlownika(dictionary);
        WhenOpened<Tform_edytorSlownika>([&](Tform_edytorSlownika& picker) {
            // Type and Key send their input to the widget that has the focus, so the picker must
            // be active before the action runs.
            ShowActive(picker);
            action(picker);
        });
        QTest::keyClick(&edit, Qt::Key_F2);
    }

    static void Press(QWidget& dialog, const QString& button) { dialog.findChild<QPushButton*>(button)->click(); }
    static void Type(const QString& text) { TypeText(QApplication::focusWidget(), text); }
    static void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    void Import(const QByteArray& contents) {
        folder.Write("import.txt", contents);
        ImportujSlowa(nullptr, *GlobalnySlownik, folder.Path("import.txt"), "ulica");
    }

    MessageLog messages;
    InstalledProgram folder;
    // Declared after the folder and the message log, so it ends before either of them is gone: its
    // end still writes files and may still show a message.
    std::optional<RunningProgram> program{folder.Path()};
    TARVEdit edit;
};

TEST_F(Dictionaries, TheShippedWordsHelpFromTheFirstStart) {
    EXPECT_EQ(GlobalnySlownik->DajSlowa("woj").size(), 16);
    // A suggestion is found by its beginning, without regard to case, and Polish letters count
    // too: "ŚW" finds "świętokrzyskie".
    EXPECT_EQ(GlobalnySlownik->Podpowiedz("woj", "ŚW"), "świętokrzyskie");
    EXPECT_EQ(GlobalnySlownik->Podpowiedz("poczta", "łó"), "Łódź");
    EXPECT_EQ(GlobalnySlownik->Podpowiedz("imie1", "Jan"), "Jan");
    EXPECT_EQ(GlobalnySlownik->Podpowiedz("kraj", "p"), "Polska");
}

TEST_F(Dictionaries, SettingsAndPendingWordsSurviveARestart) {
    MinZnakow = 2;
    GlobalnySlownik->DodajSlowo("ulica", "Zła");
    Restart();
    EXPECT_THAT(GlobalnySlownik->DajSlowa("ulica"), ElementsAre("Zła"));
    EXPECT_TRUE(folder.Read("vexa2000.ini").contains("minZnakow=2"));
    // Switching off takes effect through the restart, after which there is no dictionary object at
    // all, so code that uses the pointer has to allow for null.
    UstawSlowniki(false);
    Restart();
    EXPECT_FALSE(GlobalnySlownik);
}

TEST_F(Dictionaries, AWordIsFoundAndPickedByKeyboard) {
    Pick("woj", [](Tform_edytorSlownika&) {
        // "ŁÓ" moves to "łódzkie", and one step down is "małopolskie". This depends on the Polish
        // order, where ł follows l.
        Type("ŁÓ");
        Key(Qt::Key_Down);
        Key(Qt::Key_Return);
    });
    EXPECT_EQ(edit.text(), "małopolskie");
}

TEST_F(Dictionaries, AnAliasOfTwoAsksWhichDictionary) {
    edit.SetNazwaSlownika("nazwisko_imie1");
    WhenOpened<Tform_listaWyboru>([](Tform_listaWyboru& list) {
        list.findChild<QListWidget*>()->clearSelection();
        // Accepting with nothing selected must give the message and keep the list open. The second
        // accept, with a row selected, goes on to the picker, so the picker's reaction is
        // registered just before it.
        list.accept();
        ASSERT_TRUE(list.isVisible());
        list.findChild<QListWidget*>()->item(0)->setSelected(true);
        WhenOpened<Tform_edytorSlownika>([](Tform_edytorSlownika& picker) { picker.accept(); });
        list.accept();
    });
    QTest::keyClick(&edit, Qt::Key_F4);
    EXPECT_EQ(edit.text(), "Adam");
    EXPECT_THAT(messages.Texts, ElementsAre("Wpierw proszę wybrać tekst"));
}

TEST_F(Dictionaries, EditsOfSeveralDictionariesAreSavedOnAccepting) {
    Pick("kraj", [](Tform_edytorSlownika& picker) {
        // The typed "Pol" finds "Polska", which is removed. The text is still there after the
        // change of dictionary, so the new word starts as "Pol" and the added "na" makes it
        // "Polna".
        Type("Pol");
        Press(picker, "usun");
        picker.UstawSlownik("ulica");
        Press(picker, "dodaj");
        Key(Qt::Key_End);
        Type("na");
        picker.accept();
    });
    EXPECT_EQ(edit.text(), "Polna");
    // Reads the words from disk again, so the checks below see what was saved and not what was
    // left in memory.
    GlobalnySlownik->Wczytaj();
    EXPECT_THAT(GlobalnySlownik->DajSlowa("ulica"), ElementsAre("Polna"));
    EXPECT_EQ(GlobalnySlownik->Podpowiedz("kraj", "Pol"), "");
}

TEST_F(Dictionaries, CancellingDropsTheEditsButNotWordsThatCouldNotBeSaved) {
    GlobalnySlownik->DodajSlowo("ulica", "Długa");
    {
        // Writing the word file fails with a full disk just within this block. By the time of the
        // restart it works again, and the word kept in memory can be saved.
        const FileHook fault = FailEvery(platform::FileStep::Write, ENOSPC, "slowa1.dta");
        Pick("ulica", [](Tform_edytorSlownika& picker) {
            Press(picker, "usun");
            picker.UstawSlownik("kraj");
        });
    }
    EXPECT_EQ(messages.Texts.size(), 1);
    Restart();
    EXPECT_THAT(GlobalnySlownik->DajSlowa("ulica"), ElementsAre("Długa"));
}

TEST_F(Dictionaries, PlainLinesInEitherEncodingGoToTheChosenDictionary) {
    // The first file is Windows-1250 with CR LF, the second UTF-8 with a byte order mark. The word
    // under [bank] must reach neither dictionary, and the Cyrillic one has no place in
    // Windows-1250.
    for (const QByteArray& file : {platform::ToCp1250(u"Długa\r\nNowa\r\n[bank]\r\nPominięty\r\n"),
                                   QByteArray("\xEF\xBB\xBFŻytnia\nТверская\n")}) {
        WhenOpened<Tform_listaWyboru>([](Tform_listaWyboru& list) { list.accept(); });
        Import(file);
    }
    EXPECT_THAT(GlobalnySlownik->DajSlowa("ulica"), ElementsAre("Długa", "Żytnia"));
    EXPECT_THAT(GlobalnySlownik->DajSlowa("bank"), ElementsAre());
}

TEST_F(Dictionaries, SectionsGoToTheTickedDictionaries) {
    WhenOpened<Tform_listaWyboru>([](Tform_listaWyboru& list) {
        auto* titles = list.findChild<TARVCheckListBox*>();
        // Three sections come in, but [obca] matches no dictionary and is not offered. Row 1 turns
        // out to be "ulica", although its section is first in the file and written in capitals.
        EXPECT_EQ(titles->count(), 2);
        titles->SetChecked(1, true);
        list.accept();
    });
    Import("[ULICA]\nPolna=\n[gmina]\nWiejska=\n[obca]\nNieznane=\n");
    EXPECT_THAT(GlobalnySlownik->DajSlowa("ulica"), ElementsAre("Polna"));
    EXPECT_THAT(GlobalnySlownik->DajSlowa("gmina"), ElementsAre());
}

TEST_F(Dictionaries, ABinaryHugeOrMissingFileGetsItsMessage) {
    const QByteArray lines = QByteArray("Polna\n").repeated(1000);
    // One zero byte among 6000 bytes of good lines is enough to refuse the file as not text. The
    // next import has no such byte but about 6 million bytes, and is refused for its size.
    Import(lines + '\0');
    Import(lines.repeated(1000));
    ImportujSlowa(nullptr, *GlobalnySlownik, folder.Path("brak.txt"), "ulica");

    const auto about = [&](const QString& file, const QString& what) { return "Plik \n" + folder.Path(file) + what; };
    const QString notText = "\nnie jest poprawnym zbiorem tekstowym !";
    EXPECT_THAT(messages.Texts, ElementsAre(about("import.txt", notText),
                                            about("import.txt", "\njest za duży, aby wczytać go do słownika !"),
                                            about("brak.txt", notText)));
    EXPECT_THAT(GlobalnySlownik->DajSlowa("ulica"), ElementsAre());
}

} // namespace
