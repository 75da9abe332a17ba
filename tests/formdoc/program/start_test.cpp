/*
 * Checks what the program does at its start by running it on files laid out in a temporary folder.
 * The usual course is to write the files, construct TSrodowisko on the folder, and then look at
 * the ini file through Section, at the settings in DaneGlobalne or at the folder itself. The
 * constructor reads and merges, while settings changed later are in the ini file once the program
 * object is gone, so scopes and the order of declarations matter.
 */
#include "arvlib/core/ini_file.h"
#include "formdoc/program/dane_globalne.h"
#include "formdoc/program/katalogi.h"
#include "formdoc/program/srodowisko.h"
#include "formdoc/program/ustawienia.h"
#include "formdoc/stawki/zmiana_skali.h"
#include "platform/clock.h"
#include "tests/support/file_faults.h"
#include "tests/support/message_log.h"
#include "tests/support/printers.h"
#include "tests/support/sandbox.h"

#include <QDir>
#include <QFile>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// PlikIniProgramu takes no folder, so the path follows the program folder set last; call this
// after TSrodowisko has been constructed. The lines come back as "key=value" in the order of the
// file, which the ElementsAre checks rely on.
QStringList Section(const QString& name) {
    return TIniFile(PlikIniProgramu()).ReadSectionValues(name);
}

} // namespace

TEST(WorkingDate, LiesInThePreviousMonthUntilThe26th) {
    // Each pair is today and the working date expected for it. The 25th still belongs to the month
    // before and the 26th to its own; January steps back into December of the year before. A clock
    // standing at 1901 is taken as 2001, and the step back still applies.
    const std::pair<QDate, QDate> cases[] = {
        {{2001, 3, 25}, {2001, 2, 25}},
        {{2001, 3, 26}, {2001, 3, 26}},
        {{2001, 1, 1}, {2000, 12, 1}},
        {{1901, 2, 15}, {2001, 1, 15}},
    };
    for (const auto& [today, working] : cases) {
        platform::PinToday(today);
        UstalDaty();
        EXPECT_EQ(DaneGlobalne().DataRobocza, working) << today.toString().toStdString();
    }
    // With true the last day of a month stays the last day: 30 April becomes 31 March. With false
    // the day number is kept, 30 March. 31 March has no counterpart in February, so it falls on
    // the 29th of the leap year 2000.
    EXPECT_EQ(DodajMiesiace({2000, 3, 31}, -1, true), QDate(2000, 2, 29));
    EXPECT_EQ(DodajMiesiace({2001, 4, 30}, -1, true), QDate(2001, 3, 31));
    EXPECT_EQ(DodajMiesiace({2001, 4, 30}, -1, false), QDate(2001, 3, 30));
}

TEST(Directories, YearFoldersAreMadeOnRequestAndFoundInAnyLetterCase) {
    const TempFolder folder;
    folder.Write("dane0001.obs/ROK1991/x", "");
    UstawKatalogProgramu(folder.Path());

    // The folder is found under the spelling it has on the disk, ROK1991. The two-digit year turns
    // between 90 and 91: 91 is 1991, while 90 is 2090 and 0 is 2000.
    EXPECT_EQ(KatalogRoku(5, 91, false), folder.Path("dane0001.obs/ROK1991/"));
    EXPECT_EQ(KatalogRoku(-1, 90, false), folder.Path("przyklad/rok2090/"));
    // With false the path is worked out and nothing is made. This has to be checked before the
    // next call, which does make the folder.
    EXPECT_FALSE(QFile::exists(folder.Path("przyklad")));
    EXPECT_EQ(KatalogRoku(-1, 0, true), folder.Path("przyklad/rok2000/"));
    EXPECT_TRUE(QDir(folder.Path("przyklad/rok2000")).exists());

    // x is a plain file, so making a folder below it fails whatever rights the user running the
    // test has.
    QString underAFile = folder.Path("dane0001.obs/ROK1991/x/");
    EXPECT_FALSE(DolaczKatalogRoku(2000, true, underAFile));
}

TEST(Start, RefreshesTheHelpButKeepsThePersonsDictionaries) {
    const TempFolder folder;
    folder.Write("pomoc.hta", "new");
    folder.Write("SLOWA1.DTA", "shipped");
    // The help is already there under another letter case, so the new one has to go into this file
    // and not beside it, which a case-sensitive disk would allow.
    folder.Write("html/POMOC.HTA", "old");
    folder.Write("html/pomoc_.hta", "left over");
    ASSERT_TRUE(TSrodowisko(folder.Path()));
    // The exact list shows two things at once: no second copy of the help appeared, and pomoc_.hta
    // was removed.
    EXPECT_THAT(QDir(folder.Path("html")).entryList(QDir::Files), ElementsAre("POMOC.HTA"));
    EXPECT_EQ(folder.Read("html/POMOC.HTA"), "new");
    EXPECT_EQ(folder.Read("danewsp.obs/SLOWA1.DTA"), "shipped");

    // The second start finds a dictionary in place, and the shipped text must not be put over it.
    folder.Write("danewsp.obs/SLOWA1.DTA", "own");
    ASSERT_TRUE(TSrodowisko(folder.Path()));
    EXPECT_EQ(folder.Read("danewsp.obs/SLOWA1.DTA"), "own");
}

TEST(Start, StopsWithAMessageWhenAFolderCannotBeMade) {
    const TempFolder folder;
    // A file that bears the name of a needed folder makes the creation fail.
    folder.Write("html", "a file in the way");
    MessageLog log;
    EXPECT_FALSE(TSrodowisko(folder.Path()));
    EXPECT_THAT(log.Texts, ElementsAre("Nie mogę utworzyć katalogu: \n" + folder.Path("html/")));
    // The start gives up before it writes an ini file, so a failed start leaves no settings
    // behind.
    EXPECT_FALSE(QFile::exists(folder.Path("vexa2000.ini")));
}

TEST(Settings, ComeBackAtTheNextStart) {
    const TempFolder folder;
    // The values are chosen for their way back. 258 does not fit a byte and is saved as 2, which
    // is 258 less 256; pf_tylkoWypelnione keeps its 3 and is not evened out to 1.
    folder.Write("vexa2000.ini", "[ustawienia]\r\nchmurki=0\r\nsortPrac=258\r\npf_tylkoWypelnione=3\r\nwlasny=7\r\n");
    {
        int own = 0;
        DodajProcOdczytuUstawien([&](TIniFile& ini, const QString& name) { own = ini.ReadInteger(name, "wlasny"); });
        DodajProcZapisuUstawien([](TIniFile& ini, const QString& name) { ini.WriteInteger(name, "wlasny", 8); });
        const TSrodowisko program(folder.Path());
        EXPECT_EQ(own, 7);
        EXPECT_FALSE(DaneGlobalne().Chmurki);
        EXPECT_TRUE(DaneGlobalne().PokazujPolaFormul);
        // Both are changed after the settings were read. InfoWBledach is still false at the next
        // start, while PokazujOpisyPol is true again, so a change to the latter lasts no longer
        // than the run.
        DaneGlobalne().InfoWBledach = false;
        DaneGlobalne().PokazujOpisyPol = false;
    }
    const TSrodowisko program(folder.Path());
    EXPECT_FALSE(DaneGlobalne().InfoWBledach);
    EXPECT_TRUE(DaneGlobalne().PokazujOpisyPol);
    // pomijaniePolWPl was not in the file at first: saving also writes settings that had no line.
    EXPECT_THAT(Section("ustawienia"), testing::IsSupersetOf({"chmurki=0", "sortPrac=2", "pf_tylkoWypelnione=3",
                                                              "wlasny=8", "pomijaniePolWPl=1"}));
}

TEST(UpdateFile, MergesEachSectionInItsMode) {
    const TempFolder folder;
    // The text begins with the bracket that closes a header, so that "[add" + old gives a whole
    // section [add].
    const QByteArray old = "]\r\na=old\r\nb=\r\n";
    const QByteArray update = "]\r\nb=new\r\nc=new\r\n";
    // What an earlier release shipped gives way to this one's; what the person chose, or never had, does not.
    const QByteArray shipped = "[shipped]\r\na=1\r\nb=own\r\nd=1\r\n";
    // [dawne_shipped] holds the values of the earlier release. a=1 equals its old value and
    // becomes 2; b=own differs and stays; c is absent and is added at the end; d has no new value
    // and keeps 1.
    const QByteArray replacing = "[shipped]\r\na=2\r\nb=2\r\nc=2\r\n[dawne_shipped]\r\na=1\r\nb=1\r\nc=1\r\nd=1\r\n";
    folder.Write("vexa2000.ini", "[add" + old + "[over" + old + "[repl" + old + "[skip" + old + shipped);
    // [sekcje] gives the mode of a section: 1 overwrites the values, 2 replaces the section whole,
    // 3 leaves it alone. [add] is not listed, so it gains just the keys it lacks.
    folder.Write("VEXA2000.NOW", "[sekcje]\r\nover=1\r\nrepl=2\r\nskip=3\r\ndawne_shipped=3\r\n[add" + update +
                                     "[over" + update + "[repl" + update + "[skip" + update + replacing);
    // This file is merged after the other one: c in [over] is first new and then later.
    folder.Write("lumo2000.now", "[sekcje]\r\nover=1\r\n[over]\r\nc=later\r\n");

    const TSrodowisko program(folder.Path());
    EXPECT_THAT(Section("shipped"), ElementsAre("a=2", "b=own", "d=1", "c=2"));
    EXPECT_THAT(Section("dawne_shipped"), ElementsAre());
    // An empty value counts as present, so b= is not filled from the update.
    EXPECT_THAT(Section("add"), ElementsAre("a=old", "b=", "c=new"));
    EXPECT_THAT(Section("over"), ElementsAre("a=old", "b=new", "c=later"));
    EXPECT_THAT(Section("repl"), ElementsAre("b=new", "c=new"));
    EXPECT_THAT(Section("skip"), ElementsAre("a=old", "b="));
    EXPECT_THAT(Section("sekcje"), ElementsAre());
    // QDir matches name filters without regard to case unless told otherwise, so this covers
    // VEXA2000.NOW too.
    EXPECT_THAT(QDir(folder.Path()).entryList({"*.now"}), ElementsAre());
}

TEST(UpdateFile, StaysUntilItsContentsAreOnTheDisk) {
    const MessageLog log;
    for (const platform::FileStep step : {platform::FileStep::Read, platform::FileStep::Sync}) {
        const TempFolder folder;
        folder.Write("vexa2000.ini", "[a]\r\nb=1\r\n");
        folder.Write("vexa2000.now", "[a]\r\nc=2\r\n");
        // Reading or syncing the ini file fails with EIO. The update must outlive that, or its
        // lines would be in neither file. The hook is declared before the program and so still
        // acts while the program is being destroyed.
        const FileHook fault = FailEvery(step, EIO, "vexa2000.ini");
        const TSrodowisko program(folder.Path());
        EXPECT_TRUE(QFile::exists(folder.Path("vexa2000.now")));
    }
}

TEST(Installation, BringsNoDataFileAndNeverChangesThePersonsOwnRates) {
    const InstalledProgram folder;
    // AllDirs counts folders as well, so nothing at all may bear such a name.
    EXPECT_THAT(QDir(folder.Path()).entryList({"*.ini"}, QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot),
                ElementsAre());
    folder.Write("vexa2000.ini", "[strukPodDoch]\r\nproc_1_2000=21\r\n");
    const TSrodowisko program(folder.Path());
    // The person's rate stays; what was missing comes from the law's scale for 2000.
    EXPECT_THAT(Section("strukPodDoch"),
                testing::IsSupersetOf({"proc_1_2000=21", "doKwoty_1_2000=32736", "kwota_1_2000=-493.32"}));
    EXPECT_THAT(Section("StawkiZUS"), testing::Contains("StZdr_2000_01=7.50"));
    EXPECT_THAT(TIniFile(PlikIniProgramu()).ReadString("przelewStartowy", "odbiorca").toStdString(),
                HasSubstr("PRZYKŁAD"));
}

TEST(Installation, OfAnEarlierReleaseTakesTheLawsScaleInPlaceOfTheOneItShippedOnceAndSaysSo) {
    const InstalledProgram folder;
    QFile earlier(SourcePath("tests/formdoc/program/earlier-release/vexa2000.ini"));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    // One figure the person changed, by hand, as the dialog shows the scale only.
    QByteArray ini = earlier.readAll();
    // replace() changes nothing when the text is not found, so the line has to be confirmed first.
    ASSERT_TRUE(ini.contains("kwota_3_2001=17648.44\r\n"));
    folder.Write("vexa2000.ini", ini.replace("kwota_3_2001=17648.44\r\n", "kwota_3_2001=17000\r\n"));
    // Kept for the second installation below, because the start deletes the file once it is
    // merged.
    const QByteArray update = folder.Read("vexa2000.now");

    {
        const TSrodowisko program(folder.Path());
        // 19% of 32 736 is 6219,84, less 493,32 makes 5726,52; and 30% of the next 32 736 on top of it, 15 547,32.
        EXPECT_THAT(Section("strukPodDoch"),
                    testing::IsSupersetOf({"kwota_1_1999=-436.20", "kwota_2_1999=5192.36", "kwota_3_1999=14079.56",
                                           "proc_1_2000=19", "doKwoty_1_2000=32736", "kwota_1_2000=-493.32",
                                           "doKwoty_2_2000=65472", "kwota_2_2000=5726.52", "kwota_3_2000=15547.32",
                                           "doKwoty_1_2001=37024", "kwota_1_2001=-530.08", "kwota_2_2001=6504.48",
                                           "kwota_3_2001=17000"}));
        const QStringList lines = OpisZmianySkali(program.Zastapione()).split('\n');
        EXPECT_THAT(lines.first().toStdString(), HasSubstr("poprzednią wersję programu, niezgodne z ustawą"));
        EXPECT_THAT(lines,
                    testing::IsSupersetOf<QString>({"1999 r., próg 1, kwota pod.: -394,80 zamieniono na -436,20",
                                                    "2000 r., próg 1, do kwoty: 37 024,00 zamieniono na 32 736,00",
                                                    "2000 r., próg 3, kwota pod.: 17 705,56 zamieniono na 15 547,32",
                                                    "2001 r., próg 2, kwota pod.: 6 541,24 zamieniono na 6 504,48"}));
        // Ten figures were replaced. The one changed by hand no longer equals what was shipped, so
        // it is neither replaced nor reported.
        EXPECT_THAT(lines.filter("zamieniono"), testing::SizeIs(10));
        EXPECT_THAT(lines.filter("2001 r., próg 3"), testing::IsEmpty());
        EXPECT_FALSE(QFile::exists(folder.Path("vexa2000.now")));
    }

    // Installed once more, the release finds nothing left to replace.
    folder.Write("vexa2000.now", update);
    const TSrodowisko again(folder.Path());
    EXPECT_THAT(again.Zastapione(), ElementsAre());
    EXPECT_THAT(Section("strukPodDoch"), testing::Contains("kwota_1_2000=-493.32"));
}
