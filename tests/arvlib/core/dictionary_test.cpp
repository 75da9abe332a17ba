/*
 * Exercises the word dictionaries: completing a prefix, resolving aliases, remembering new words
 * and saving them to a sectioned file. The fixture writes a CP1250 file with three sections,
 * declares three dictionaries and their aliases, and then loads. Changes stay in memory until
 * Zapisz, which goes through the shared ini cache; tests that must see the disk clear that cache
 * first.
 */
#include "arvlib/core/ini_file.h"
#include "arvlib/core/slownik.h"
#include "platform/code_page.h"
#include "tests/support/file_faults.h"
#include "tests/support/message_log.h"
#include "tests/support/printers.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class Dictionary : public testing::Test {
protected:
    Dictionary() {
        folder.Write("slowa1.dta", platform::ToCp1250(u"[IMIE]\r\nŁucja=\r\nMarta=\r\nLech=\r\n"
                                                      u"[nazwisko]\r\nMarczak=\r\n[obcy]\r\nInne=\r\n"));
        // The file has a section obcy that is not declared here and no section ulica, although
        // that dictionary is declared. The tests rely on both.
        words.DodajSlownik("imie", "imiona");
        words.DodajSlownik("nazwisko", "nazwiska");
        words.DodajSlownik("ulica", "ulice");
        words.DodajAlias("imie1", "imie", true);
        words.DodajAlias("osoba", "imie,nazwisko", true);
        words.DodajAlias("ulica", "ulica", false);
        words.SetNazwaZbioru(folder.Path("slowa1.dta"));
        words.Wczytaj();
    }
    // AutoZapamSlow is global, so it is switched off again for the tests that follow.
    ~Dictionary() override { AutoZapamSlow = false; }

    QString File() const { return platform::FromCp1250(folder.Read("slowa1.dta")); }

    TempFolder folder;
    TARVDict words;
};

TEST_F(Dictionary, CompletesWithTheFirstWordOfAllTheNamesDictionariesInEitherCase) {
    // Marta and Marczak both begin with mar, in different dictionaries; Marczak wins because it is
    // first in the alphabet, although imie stands first in the alias.
    EXPECT_EQ(words.Podpowiedz("osoba", "mar"), "Marczak");
    EXPECT_EQ(words.Podpowiedz("IMIE1", "mar"), "Marta");
    EXPECT_EQ(words.Podpowiedz("ulica,imie1", "łU"), "Łucja");
    // Letter case is ignored but Polish marks are not: Lu does not find Łucja.
    EXPECT_EQ(words.Podpowiedz("imie", "Lu"), "");
    EXPECT_EQ(words.Podpowiedz("imie", ""), "");
    EXPECT_EQ(words.Podpowiedz("obcy", "I"), "") << "an undeclared section is not loaded";
    EXPECT_FALSE(words.CzyPojedynczeSlowa("ulica"));
    // The flag was false for ulica alone; joined with imie the answer is true.
    EXPECT_TRUE(words.CzyPojedynczeSlowa("ulica,imie"));
}

TEST_F(Dictionary, ANameStandsForTheDictionariesOfItsAliasesAndForItsOtherParts) {
    EXPECT_EQ(words.IleSlownikowAliasu(""), 0);
    // osoba counts as two dictionaries, and the empty part and the unknown inny as one each: 2 + 1
    // + 1 = 4.
    EXPECT_EQ(words.IleSlownikowAliasu("osoba,,inny"), 4);
    // Numbering starts at 1: inny, imie, nazwisko. A number past the end gives back the whole
    // name, as the next line shows.
    EXPECT_EQ(words.DajSlownikAliasu("inny,osoba", 3), "nazwisko");
    EXPECT_EQ(words.DajSlownikAliasu("inny,osoba", 4), "inny,osoba");
    EXPECT_EQ(words.DajSlownikAliasu(QString(60, 'n'), 1), QString(50, 'n'));
}

TEST_F(Dictionary, RemembersOnlyLongNewWordsOfASingleDictionary) {
    // The switch is still off here, so this word must be missing from the list below.
    words.ZapamietajSlowo("imie", "Wyłączone");
    AutoZapamSlow = true;
    // Agata alone is kept: Anna has just four letters, łUCJA is already there in other capitals,
    // Иванов has no CP1250 form and the last word contains a line break.
    for (const char* word : {"Anna", "Agata", "łUCJA", "Иванов", "dwie\nlinie"})
        words.ZapamietajSlowo("imie1", word);
    // osoba covers two dictionaries and nieznany none, so neither word has one place to go; no
    // fourth dictionary appears either.
    words.ZapamietajSlowo("osoba", "Niejasne");
    words.ZapamietajSlowo("nieznany", "Niczyje");

    EXPECT_THAT(words.DajSlowa("imie"), ElementsAre("Agata", "Lech", "Łucja", "Marta"));
    EXPECT_EQ(words.LiczbaSlownikow(), 3);
}

TEST_F(Dictionary, SavesAdditionsDeletionsAndCorrectedCapitalsAndLeavesOtherSections) {
    words.UstawSlowa("imie", {"MARTA", "Ola", "Ewa"});
    // Ewa is added and dropped before the save and leaves no trace. Lech is dropped and put back,
    // and ends up after Ola.
    words.UstawSlowa("imie", {"MARTA", "Ola", "Lech"});
    ASSERT_TRUE(words.Zapisz());
    EXPECT_EQ(File(), "[IMIE]\r\nMARTA=\r\nOla=\r\nLech=\r\n\r\n[nazwisko]\r\nMarczak=\r\n\r\n[obcy]\r\nInne=\r\n\r\n");
}

TEST_F(Dictionary, WordsThatLookLikeTheFilesSyntaxComeBackAsTheyWere) {
    words.UstawSlowa("ulica", {"[imie]", "a=b"});
    ASSERT_TRUE(words.Zapisz());
    // Without this the reload could be served from the cached file and would not show how the
    // words were escaped on disk.
    ZapomnijZamknietePlikiIni();
    words.Wczytaj();
    EXPECT_THAT(words.DajSlowa("ulica"), ElementsAre("[imie]", "a=b"));
}

TEST_F(Dictionary, KeepsPendingWordsUntilASaveSucceeds) {
    MessageLog messages;
    // Clears the cached copy so that saving has to read the file again; otherwise the Read fault
    // could go unnoticed.
    ZapomnijZamknietePlikiIni();
    words.DodajSlowo("ulica", "Długa");
    for (const platform::FileStep step : {platform::FileStep::Read, platform::FileStep::Rename}) {
        const FileHook fault = FailEvery(step);
        EXPECT_FALSE(words.Zapisz());
    }
    EXPECT_EQ(messages.Texts.size(), 2);
    EXPECT_TRUE(words.Zapisz());
    EXPECT_TRUE(File().contains("[ulica]\r\nDługa=\r\n"));
    EXPECT_TRUE(File().contains("Marczak"));
}

} // namespace
