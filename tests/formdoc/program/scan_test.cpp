/*
 * Runs the scan of modules over a temporary folder filled with copies of two small test modules.
 * Put places a copy with a fixed date, Run scans as a new start would and returns the names from
 * asked.log, and the tests then compare the registry, both in memory and in the program's ini
 * file, with the messages shown. The date decides whether a file is looked at again, so the tests
 * control it to the second.
 */
#include "arvlib/core/ini_file.h"
#include "formdoc/program/katalogi.h"
#include "formdoc/program/proba_modulow.h"
#include "formdoc/program/rejestr_modulow.h"
#include "formdoc/program/skan_modulow.h"
#include "formdoc/program/srodowisko.h"
#include "platform/library.h"
#include "tests/support/message_log.h"
#include "tests/support/printers.h"
#include "tests/support/sandbox.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class Scan : public testing::Test {
protected:
    // The folder is a member, so it exists before this body runs and is removed only after
    // ZakonczDanegl.
    Scan() { StartDanegl(folder.Path()); }
    ~Scan() override { ZakonczDanegl(); }

    /// Dated 15 February 2001, 10:30 and the given seconds.
    void Put(const QString& name, const QString& module = "form", int seconds = 0) const {
        // QFile::copy does not overwrite, so an earlier copy has to go first.
        QFile::remove(folder.Path(name));
        ASSERT_TRUE(QFile::copy(BuildPath("tests/formdoc/program/scan_" + module + "_module.so"), folder.Path(name)));
        QFile file(folder.Path(name));
        // A file must be open for its time to be set, and opening it for appending leaves its
        // bytes alone.
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.setFileTime(QDateTime({2001, 2, 15}, {10, 30, seconds}), QFile::FileModificationTime);
    }

    /// The first half of a copied module, as an interrupted copy leaves it, dated as Put dates it.
    void PutCutShort(const QString& name, int seconds = 0) const {
        Put(name, "form", seconds);
        const QByteArray whole = folder.Read(name);
        QFile file(folder.Path(name));
        ASSERT_TRUE(file.resize(whole.size() / 2) && file.open(QIODevice::Append));
        // Cutting the file gave it a new time, so the date is set again.
        file.setFileTime(QDateTime({2001, 2, 15}, {10, 30, seconds}), QFile::FileModificationTime);
    }

    // The message for a file that the program itself failed to load; a module that fails in a
    // probe is named in other words.
    QString CannotLoad(const QString& name) const {
        return "Nie można załadować modułu " + folder.Path(name) +
               " (błąd nr.20): plik jest niepełny lub uszkodzony. Program działa bez niego.";
    }

    /// Scans as a new start would, and answers the modules that were asked for their names.
    QByteArray Run() {
        // The log and the splash text start empty, so what is found afterwards comes from this
        // scan alone. An empty answer means that no form module was asked its name.
        QFile::remove(folder.Path("asked.log"));
        ZapomnijZamknietePlikiIni();
        splash.clear();
        SkanujModuly([this](const QString& text) { splash = text; });
        return folder.Read("asked.log").trimmed();
    }

    static QStringList Section(const QString& name) { return TIniFile(PlikIniProgramu()).ReadSectionValues(name); }

    // The time in the DOS format: years since 1980, month, day, hour and minute, here 709841856.
    // The lowest five bits count pairs of seconds, so a changed file needs a date at least 2
    // seconds later to be noticed.
    const QString packedTime = QString::number(21 << 25 | 2 << 21 | 15 << 16 | 10 << 11 | 30 << 5);
    TempFolder folder;
    QString splash;
    MessageLog messages;
};

} // namespace

TEST_F(Scan, RegistersFormAndProgramModulesAndPassesOverTheRest) {
    Put("f_a.f_i");
    Put("KADRY_.DLL", "transfer");
    Put("NOT.F_I");
    folder.Write("JUNK.F_I", "no library");

    // Only one name is logged: the transfer module keeps no log, NOT denies being a form module
    // before it is asked its name, and JUNK cannot be loaded.
    EXPECT_EQ(Run(), "F_A");
    EXPECT_EQ(splash, "Pierwsze uruchomienie");
    // The title of 200 letters is cut to 180 and given three dots.
    EXPECT_THAT(
        Section("DLL"),
        ElementsAre("1=F_A~A~f_a.f_i~Druk-A(1)(XI/2000)~" + QString(180, 't') + "...~6~" + packedTime, "wersja=2"));
    EXPECT_THAT(Section("DLLEx"), ElementsAre("1=7~US~"));
    EXPECT_THAT(Section("aliasy_F_A"), ElementsAre("a_B=F_B", "opis_B=Druk B"));
    EXPECT_THAT(Section("DLL_Prog"), ElementsAre("1=Kadry~~KADRY_.DLL~drugi~~0~" + packedTime + "~1"));
    EXPECT_THAT(Section("DLL_Prog_katDan"), ElementsAre("KADRY_.DLL=kadry.dan"));
    EXPECT_THAT(Section("DLL_Prog_Checked"), ElementsAre("Kadry=1"));
    // The type is the full name without its brackets, and the module is found whatever the case of
    // its name.
    EXPECT_EQ(TypFormularzaModulu("f_a"), "Druk-A");
    EXPECT_FALSE(platform::IsLibraryLoaded(folder.Path("f_a.f_i")));
    // NOT loaded properly and merely is no form module, so it is passed over in silence; both
    // files are remembered as skipped.
    EXPECT_EQ(messages.Texts, QStringList{CannotLoad("JUNK.F_I")});
    EXPECT_THAT(TIniFile(PlikIniProgramu()).ReadSection("DLL_Pominiete"), ElementsAre("JUNK.F_I", "NOT.F_I"));
}

TEST_F(Scan, NamesAFileThatCannotBeLoadedOnceAndAsksItAgainOnlyWhenItChanges) {
    Put("F_A.F_I");
    PutCutShort("F_CUT.F_I");
    EXPECT_EQ(Run(), "F_A");
    EXPECT_EQ(messages.Texts, QStringList{CannotLoad("F_CUT.F_I")});
    EXPECT_THAT(Section("DLL_Pominiete"), ElementsAre("F_CUT.F_I=" + packedTime));
    // The file is skipped by its remembered time: no question and no splash text.
    EXPECT_EQ(Run(), "");
    EXPECT_EQ(splash, "");

    // A whole copy with a later time is tried again, registered, and taken off the list of skipped
    // files.
    Put("F_CUT.F_I", "form", 2);
    EXPECT_EQ(Run(), "F_CUT");
    EXPECT_THAT(Section("DLL_Pominiete"), testing::IsEmpty());

    // A registered module that an update cut short keeps what it said of itself.
    PutCutShort("F_A.F_I", 4);
    EXPECT_EQ(Run(), "");
    EXPECT_EQ(messages.Texts, (QStringList{CannotLoad("F_CUT.F_I"), CannotLoad("F_A.F_I")}));
    EXPECT_EQ(NazwaFormularzaModulu("F_A"), "A");
    EXPECT_EQ(Run(), "");
    EXPECT_EQ(messages.Texts.size(), 2);
}

TEST_F(Scan, LoadsOnlyWhatPassedAProbeAndNamesOnceAModuleWhoseProbeDiesOrHangs) {
    // With the program linked beside them, modules are probed before the program loads them.
    ASSERT_TRUE(QFile::link(BuildPath("tests/program/VEXA2000"), folder.Path("VEXA2000")));
    // F_HANG never answers, so only this limit ends its probe.
    UstawCzasProby(1000);
    for (const char* name : {"F_A.F_I", "F_DIE.F_I", "F_FAIL.F_I", "F_HANG.F_I"})
        Put(name);
    // The probes ask all four; the program itself only the one that passed.
    EXPECT_EQ(Run(), "F_A F_DIE F_FAIL F_HANG F_A");
    UstawCzasProby(0);
    const auto damaged = [&](const QString& name) {
        return "Nie można załadować modułu " + folder.Path(name) + ": plik jest uszkodzony. Program działa bez niego.";
    };
    EXPECT_EQ(messages.Texts, (QStringList{damaged("F_DIE.F_I"), damaged("F_FAIL.F_I"), damaged("F_HANG.F_I")}));
    ASSERT_EQ(RejestrModulow().ModulyFormularzy.size(), 1U);
    EXPECT_EQ(Run(), "");

    // A new time on the same bytes is no change, and new bytes are probed again.
    Put("F_DIE.F_I", "form", 2);
    EXPECT_EQ(Run(), "");
    QFile::remove(folder.Path("F_DIE.F_I"));
    Put("F_DIE.F_I", "transfer", 4);
    // The new bytes are those of the transfer module, which logs nothing; the registered program
    // module below shows that they were taken up.
    EXPECT_EQ(Run(), "");
    EXPECT_EQ(messages.Texts.size(), 3);
    EXPECT_EQ(RejestrModulow().ModulyProgramow.size(), 1U);
}

TEST_F(Scan, TakesFilesWhoseBytesItKnowsByTheirNewTime) {
    ASSERT_TRUE(QFile::link(BuildPath("tests/program/VEXA2000"), folder.Path("VEXA2000")));
    Put("F_A.F_I");
    const QString path = folder.Path("F_A.F_I");
    ASSERT_EQ(OcenPliki({path}).front().Stan, tStanPliku::Zdrowy);
    const QStringList probed = RejestrModulow().Tresci;
    Put("F_A.F_I", "form", 5);
    // The bytes are recognised, so the verdict is not a new one. Only the time in the stored
    // record changes, while its first two parts stay.
    const tOcenaPliku known = OcenPliki({path}, true).front();
    EXPECT_EQ(known.Stan, tStanPliku::Zdrowy);
    EXPECT_FALSE(known.Nowa);
    const QStringList refreshed = RejestrModulow().Tresci;
    ASSERT_EQ(refreshed.size(), 1);
    EXPECT_NE(refreshed, probed);
    EXPECT_EQ(refreshed.front().section('~', 0, 1), probed.front().section('~', 0, 1));
    // Now the time alone tells: a file whose bytes were changed behind a kept time is not read.
    QFile file(path);
    const QDateTime time = QFileInfo(path).lastModified();
    // The flush has to come before the time is set, since a later write would date the file anew.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.write("X") == 1 && file.flush());
    file.setFileTime(time, QFile::FileModificationTime);
    file.close();
    EXPECT_EQ(OcenPliki({path}, true).front().Stan, tStanPliku::Zdrowy);
    EXPECT_EQ(RejestrModulow().Tresci, refreshed);
}

TEST_F(Scan, LoadsOnlyWhatChangedAndRemembersWhatIsGone) {
    for (const char* name : {"F_A.F_I", "F_B.F_I", "F_C.F_I"})
        Put(name);
    Put("KADRY_.DLL", "transfer");
    Run();
    const QByteArray registry = folder.Read("vexa2000.ini");

    EXPECT_EQ(Run(), "");
    EXPECT_EQ(splash, "");
    ZapiszRejestrModulow();
    // Saving a registry in which nothing changed must give the same bytes.
    EXPECT_EQ(folder.Read("vexa2000.ini"), registry);

    Put("F_B.F_I", "form", 2);
    QFile::remove(folder.Path("F_C.F_I"));
    EXPECT_EQ(Run(), "F_B");
    ASSERT_EQ(RejestrModulow().ModulyFormularzy.size(), 3U);
    // The entry of the missing F_C stays and is only flagged, so there are still three.
    EXPECT_TRUE(RejestrModulow().ModulyFormularzy[2].Flagi.testFlag(tFlagaModulu::BrakPliku));
    EXPECT_EQ(Run(), "");

    // Twelve new modules at once, beside a registry that already exists, bring the text for an
    // update instead of that for a first start.
    for (int number = 0; number < 12; ++number)
        Put(QString("F_%1.F_I").arg(number));
    Run();
    EXPECT_EQ(splash, "Trwa aktualizacja.");
}

TEST_F(Scan, InstallsAnUpdateFileOnlyInPlaceOfAMissingModule) {
    Put("F_KEPT.F_I");
    Put("F_GONE.F_I");
    Run();
    QFile::remove(folder.Path("F_GONE.F_I"));
    for (const QString name : {"F_KEPT", "F_GONE", "F_NEW"}) {
        // An update carries an underscore at the end of its name, and so does its help file.
        // F_KEPT is present, so both of its files are thrown away; the other two modules are
        // installed without the underscore.
        Put(name + "_.DLL", "form", 2);
        folder.Write("html/" + name + "_.HTA", "help");
    }

    // The module drops the underscore from its name, so the log reads the same whether it was
    // asked before or after being renamed.
    EXPECT_EQ(Run(), "F_GONE F_NEW");
    EXPECT_THAT(QDir(folder.Path()).entryList({"F_*"}), ElementsAre("F_GONE.F_I", "F_KEPT.F_I", "F_NEW.F_I"));
    EXPECT_THAT(QDir(folder.Path("html")).entryList(QDir::Files), ElementsAre("F_GONE.HTA", "F_NEW.HTA"));
    EXPECT_EQ(NazwaZbioruDLLModulu("F_NEW"), "F_NEW.F_I");
    EXPECT_EQ(RejestrModulow().ModulyFormularzy.size(), 3U);
    EXPECT_EQ(Run(), "");
}

TEST_F(Scan, DistrustsTheRegistrysLines) {
    Put("F_A.F_I");
    const QByteArray lines =
        "1=F_A~A~F_A.F_I~~~0~" + packedTime.toLatin1() + "\r\n2=F_TWIN~T~f_a.f_i\r\n3=F_FAR~F~../F_A.F_I\r\n4=\r\n";
    folder.Write("vexa2000.ini", "[DLL]\r\nwersja=2\r\n" + lines);
    EXPECT_EQ(Run(), "");
    EXPECT_EQ(NazwaFormularzaModulu("F_TWIN"), "");
    EXPECT_EQ(NazwaFormularzaModulu("F_FAR"), "F");
    EXPECT_EQ(NazwaZbioruDLLModulu("F_FAR"), "");

    // With another number in wersja the same lines count for nothing, so F_A is asked again and
    // becomes the only entry.
    folder.Write("vexa2000.ini", "[DLL]\r\nwersja=1\r\n" + lines);
    EXPECT_EQ(Run(), "F_A");
    EXPECT_EQ(RejestrModulow().ModulyFormularzy.size(), 1U);
}
