/*
 * Checks how documents and whole sets go to disk and come back. Saving a set writes a base file
 * for each form, then the set file, then the index daneform.fri; the tests compare these files
 * byte by byte or open them again after a restart. File hooks make a chosen step on a chosen file
 * fail, to show what is reported, what has reached the disk and whether the save can be repeated.
 * The later tests start from files that are old, incomplete or contradictory and follow what
 * opening and saving make of them.
 */
#include "fixture_program.h"

#include "arvlib/core/baza.h"
#include "formdoc/program/listy_procedur.h"
#include "formdoc/zapis/dokument_w_bazie.h"
#include "formdoc/zapis/zapis_formularzy.h"
#include "formdoc/zestaw/zapis_zestawu.h"
#include "platform/clock.h"
#include "tests/support/file_faults.h"

#include <QDir>
#include <QFileInfo>

using platform::FileStep;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Saving : public FixtureProgram {
protected:
    static QString Year() { return KatalogRoku(podatnikDomyslny, rokPodatkowy, true); }
    // Saves the one document without its set. A document with an empty key has a new one in
    // KluczFormularza afterwards, which tests read from there.
    static bool Save(TFormularz& form) {
        return ZapiszDokument(form, rokPodatkowy, 1, "about", form.KluczFormularza, Year());
    }
    static TFormularz& Read(const QString& module, const QString& key) {
        return *WczytajFormularz(module, key, podatnikDomyslny, rokPodatkowy);
    }
};

TEST_F(Saving, ASetComesBackWhole) {
    // The line break falls across the first two pieces.
    const QString text = QString(239, u'ż') + "\r\n[ = ]" + QString(300, ' ');
    TFormularz* main = &Open({"B"});
    Type(*main, 1, text);
    Type(*main, 4, "6*7");
    Type(Annex("B"), 2, "2");
    main->PolaZablokowane << IdPola(9);
    main->UstawNotatke("4", {"two\r\nlines"});
    main->UstawSpisPracownikow("3,1,3");
    main->UstawBylWydruk(true);
    // The save is started from the annex, yet the return must be written with it.
    ASSERT_TRUE(ZapiszFormularzIZestaw(&Annex("B")));
    Restart();

    // The pointer from before the restart is no longer usable, so the return is fetched anew.
    main = &Open({"B"});
    EXPECT_EQ(Value(*main, 1), text);
    EXPECT_EQ(TekstDoEdycji(*main, IdPola(4)), "6*7");
    EXPECT_EQ(Value(*main, 8), "40");
    EXPECT_EQ(Annex("B").Dane().DajTekstPokazywany(IdPola(3)), "2--");
    EXPECT_TRUE(main->PoleZablokowane(IdPola(9)));
    EXPECT_EQ(main->DajNotatke("4").Tekst, "two\r\nlines");
    EXPECT_EQ(main->SpisPracownikow(), "3,1,3");
    EXPECT_TRUE(main->BylWydruk());
    // Loading the values and recalculating them must not mark a document as changed.
    EXPECT_FALSE(main->Dane().Zmieniony || Annex("B").Dane().Zmieniony);
    EXPECT_THAT(boxes.Texts, IsEmpty());
}

TEST_F(Saving, WritesEachFileOnceInItsForm) {
    TFormularz& main = Open({"A", "B"});
    Type(main, 1, "ż\r\n" + QString(240, 'x'));
    Type(main, 4, "1+1");
    QStringList written;
    // Counts a file when its temporary file is renamed into place; returning 0 lets the step go
    // ahead.
    const FileHook hook([&](FileStep step, const QString& path) {
        if (step == FileStep::Rename)
            written << QFileInfo(path).fileName();
        return 0;
    });
    ASSERT_TRUE(ZapiszFormularzIZestaw(&main));

    // Both annexes are of one form and share annex.fri, which is still written just once.
    EXPECT_THAT(written, ElementsAre("return.fri", "annex.fri", "ZestForm.dta", "daneform.fri"));
    const QByteArray base = folder.Read(YearFile("return.fri"));
    // The text has 243 characters: ż, the two of the line break and 240 x. The first piece takes 3
    // + 237 = 240 of them and leaves xxx for the second. The line break is stored as the bytes FF
    // FE.
    EXPECT_TRUE(base.startsWith("[PIT282000_z1]\r\ntyp=1\r\nopis=PIT-28(7) : A - Zestaw 1\r\nbylWydruk=0\r\nzatw=0\r\n"
                                "dataFormul=20000101\r\np0=\x02\r\np1/0001=\xBF\xFF\xFE" +
                                QByteArray(237, 'x') + "\r\np1/0002=xxx\r\np2=2\r\n"))
        << base.constData();
    // The base keeps the calculated value with the document and the formula typed by the user in a
    // section of its own.
    EXPECT_TRUE(base.endsWith("[wzory_PIT282000_z1]\r\np4=1+1\r\n\r\n"));
    EXPECT_TRUE(folder.Read(YearFile("ZestForm.dta"))
                    .contains("PIT282000_z1_B=F_ANNEX\r\n!alias_PIT282000_z1_B=B\r\n!rok_PIT282000_z1_B=2000\r\n"
                              "!podat_PIT282000_z1_B=1\r\n"));
}

TEST_F(Saving, ADocumentHasItsSectionsInTheBaseAndItsKeysInTheIndex) {
    // The counter lags behind the list, and must not hand out the number of a saved document.
    folder.Write(YearFile("older.fri"), "[param]\r\nmaxId=2\r\n[spis]\r\nF_OLDER_200001011_4=0\r\n");
    TFormularz& form = Read("F_OLDER", "");
    form.Dane().UstawWartosc(IdPola(1, 1), "2", "1+1");
    form.PolaZablokowane = {IdPola(1, 1), IdPola(12)};
    // Only the entry for the year 2000 is stored; the one for 1999 and the line that is no tax
    // scale are left out.
    form.UstawSkalePodatkowa({"proc_1_1999=21", "proc_1_2000=19", "uwagi=x"});
    form.UstawSpisPracownikow("3,1");
    form.NrPKontr = 9;
    form.Edycja = false;
    form.UstawUkryty(true);
    form.UstawBylWydruk(true);
    ASSERT_TRUE(Save(form));
    // The time must be there before lines() replaces it with "#", as an empty text would match
    // everywhere.
    ASSERT_THAT(form.CzasZapisu.toStdString(), testing::MatchesRegex("[0-9]{14}"));

    // "@" stands for the document's key, "#" for the time of the save.
    const auto lines = [&](const QString& file) {
        const QString text = QString::fromLatin1(folder.Read(YearFile(file)));
        return QString(text).replace("F_OLDER_200001011_5", "@").replace(form.CzasZapisu, "#").simplified();
    };
    // The highest number in the list is 4, so the new key ends in 5 and maxId follows it, whatever
    // the counter said. Fields of sheet 1 have sections with the prefix s1, and a locked field of
    // that sheet is written as 1s1.
    EXPECT_EQ(lines("older.fri"),
              "[@] typ=1 opis=about bylWydruk=1 zatw=0 dataFormul=20000101 ukryty=1 edycja=0 p0=\x02 "
              "nrPrac=3,1 nrPPrac=0 nrKontr=0 nrPKontr=9 procZ= _procO= "
              "[@_strukPodDoch] proc_1_2000=19 [lock_@] 1s1=0 12=0 [param] maxId=5 "
              "[s1@] p1=2 [s1wzory_@] p1=1+1 [spis] F_OLDER_200001011_4=0 @=#");
    EXPECT_EQ(lines("daneform.fri"), "[bylWydruk] @=1 [datyFormul] @=20000101 [datyZapisu] @=# [F_OLDER] @=about "
                                     "[opisy] F_OLDER= [pkontr] @=9 [prac] @=3,1 [spis] F_OLDER=OLDER.FRI "
                                     "[typy] F_OLDER= [ukryte] @=1");
}

TEST_F(Saving, ASetIsFoundByAnyMembersKeyAlsoInTheSharedFolder) {
    ASSERT_TRUE(ZapiszFormularzIZestaw(&Open({"B"})));
    // The set file now lies in the shared folder under a lower-case name, and must be found there
    // too.
    ASSERT_TRUE(QFile::rename(folder.Path(YearFile("ZestForm.dta")), KatalogDanychWspolnych() + "zestform.dta"));
    Restart();

    TZestawFormul& set = *NowyZestaw();
    // The key of the annex is enough to open both members, the return included.
    ASSERT_TRUE(set.Wczytaj("PIT282000_z1_B", podatnikDomyslny, rokPodatkowy));
    ASSERT_EQ(set.IleOtwartych(), 2);
    EXPECT_EQ(set.Glowny()->KluczFormularza, "PIT282000_z1");
    EXPECT_EQ(set.Dokument("B")->DajOpis(), "Second [do PIT-28(7) : A - Zestaw 1 ]");
}

TEST_F(Saving, ADeletionThatMissesTheBaseFailsAndLeavesTheIndex) {
    TFormularz& form = Read("F_OLDER", "doc");
    ASSERT_TRUE(Save(form));
    // The base is dealt with before the index. If the base cannot be written, the entry in the
    // index has to stay, or the document would still exist but no longer be listed.
    const FileHook fullDisk = FailEvery(FileStep::Write, ENOSPC, "older.fri");
    EXPECT_FALSE(UsunZBazy(form, "doc", Year()));
    EXPECT_TRUE(folder.Read(YearFile("daneform.fri")).contains("doc=about"));
}

TEST_F(Saving, ASaveThatMissesAFileSaysWhatReachedTheDiskAndCanBeRepeated) {
    const QString main = "PIT-28(7) : A - Zestaw 1";
    const QString annex = "First [do " + main + " ]";
    const struct {
        const char* File;
        QString Outcome;
    } cases[] = {
        {"return.fri", "Formularze pozostały otwarte i nie zostały zapisane."},
        {"annex.fri", "Zapisano: " + main + ", skład zestawu, spis dokumentów.\nNie zapisano: " + annex + '.'},
        {"ZestForm.dta", "Zapisano: " + main + ", " + annex + ", spis dokumentów.\nNie zapisano: skład zestawu."},
        {"daneform.fri", "Zapisano: " + main + ", " + annex + ", skład zestawu.\nNie zapisano: spis dokumentów."},
    };
    const QString again = "\nFormularze pozostały otwarte, aby można je było zapisać ponownie.";
    // Grows with each case, from 101 to 104, so a value left over from the case before cannot pass
    // for the new one.
    int income = 100;
    for (const auto& [file, outcome] : cases) {
        SCOPED_TRACE(file);
        TFormularz& main = Open({"A"});
        Type(Annex("A"), 2, "1000");
        Type(main, 4, QString::number(++income));
        boxes.Texts.clear();
        {
            const FileHook fullDisk = FailEvery(FileStep::Write, ENOSPC, file);
            EXPECT_FALSE(ZapiszFormularzIZestaw(&main));
        }
        // One message for the save: the file, the reason, and what became of the forms.
        const QString reason = "Błąd zapisu pliku: " + folder.Path(YearFile(file)) + "\nBrak miejsca na dysku.\n";
        EXPECT_THAT(boxes.Texts, ElementsAre(reason + outcome + (outcome.startsWith("Zapisano") ? again : "")));
        // Both stay marked as changed, even if one of them did reach the disk, so that the next
        // save writes them again.
        EXPECT_TRUE(main.Dane().Zmieniony && Annex("A").Dane().Zmieniony);

        EXPECT_TRUE(ZapiszFormularzIZestaw(&main));
        Restart();
        Open({"A"});
        // Field 3 of the annex depends on the income in the return, so this shows that both files
        // belong to the same save.
        EXPECT_EQ(Value(Annex("A"), 3), QString::number(income));
    }
}

TEST_F(Saving, EveryFailureOfASaveIsGivenItsReasonInWords) {
    TFormularz& main = Open({"A"});
    Type(main, 4, "5");
    // A link to itself in place of the annex's temporary file, and a disk that refuses the index.
    ASSERT_TRUE(QFile::link("annex.tmp", folder.Path(YearFile("annex.tmp"))));
    boxes.Texts.clear();
    {
        // Two files fail for different reasons in one save, and the single message must name both.
        const FileHook readOnly = FailEvery(FileStep::CreateTemporary, EROFS, "daneform.fri");
        EXPECT_FALSE(ZapiszFormularzIZestaw(&main));
    }
    ASSERT_EQ(boxes.Texts.size(), 1);
    const QString& text = boxes.Texts[0];
    EXPECT_TRUE(text.startsWith("Błąd zapisu pliku: " + folder.Path(YearFile("annex.fri")) +
                                "\nŚcieżka prowadzi przez dowiązanie symboliczne"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("\nBłąd zapisu pliku: " + folder.Path(YearFile("daneform.fri")) +
                              "\nDysk jest tylko do odczytu.\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("\nZapisano: PIT-28(7) : A - Zestaw 1, skład zestawu.\nNie zapisano: First [do "))
        << text.toStdString();
    // A reason in words stands in place of an error number.
    EXPECT_FALSE(text.contains("nr ")) << text.toStdString();
}

TEST_F(Saving, AYearFolderThatCannotBeMadeIsReportedWithItsReason) {
    TFormularz& main = Open();
    Type(main, 4, "5");
    // With a plain file where the taxpayer's folder should be, the year folder cannot be created,
    // and no base is even tried.
    QDir(folder.Path("DANE0001.OBS")).removeRecursively();
    folder.Write("DANE0001.OBS", "a file in the folder's place");
    boxes.Texts.clear();
    EXPECT_FALSE(ZapiszFormularzIZestaw(&main));
    EXPECT_THAT(boxes.Texts,
                ElementsAre("Dane nie zostały zapisane !\nNie można utworzyć folderu " +
                            folder.Path("DANE0001.OBS/rok2000") + "\nCzęść ścieżki nie jest folderem, lecz plikiem."));
}

TEST_F(Saving, GivingUpOnALockedFileEndsTheSaveWithoutAMessage) {
    TFormularz& main = Open({"A"});
    Type(main, 4, "5");
    ZapomnijZamknietePlikiIni();
    boxes.Texts.clear();
    {
        // Each attempt to open the base finds it locked and moves the clock on by 20 seconds, so
        // the waiting runs out without the test taking that long.
        const FileHook locked([](FileStep step, const QString& path) {
            if (step != FileStep::Open || !path.endsWith("return.fri"))
                return 0;
            platform::SkipTime(std::chrono::seconds(20));
            return EWOULDBLOCK;
        });
        EXPECT_FALSE(ZapiszFormularzIZestaw(&main));
    }
    // The only text is the notice shown while waiting; giving up adds no error message, but the
    // form stays marked as changed.
    ASSERT_EQ(boxes.Texts.size(), 1);
    EXPECT_TRUE(boxes.Texts[0].endsWith(" jest chwilowo zablokowany.\nNależy czekać ..."))
        << boxes.Texts[0].toStdString();
    EXPECT_TRUE(main.Dane().Zmieniony);
}

TEST_F(Saving, ASetThatCannotBeReadIsNotOpenedEmpty) {
    ASSERT_TRUE(ZapiszFormularzIZestaw(&Open({"A"})));
    for (const char* file : {"return.fri", "annex.fri", "ZestForm.dta"}) {
        // Starts afresh for each file, so that the set has to be read from the disk under the
        // hook.
        Restart();
        const FileHook unreadable = FailEvery(FileStep::Read, EIO, file);
        EXPECT_EQ(OtworzZestaw({.Zeznanie = "PIT28", .Zalaczniki = {"A"}}), nullptr) << file;
        // The members that could be read must not stay open either.
        EXPECT_THAT(ListaFormularzy(), IsEmpty());
    }
}

TEST_F(Saving, NothingOldSurvivesASaveOrADeletion) {
    folder.Write(YearFile("older.fri"), "[spis]\r\nF_OLDER_200001011_3=0\r\nF_OLDER_200001011_7=0\r\n");
    TFormularz& form = Read("F_OLDER", "");
    ZatwierdzTekst(form, IdPola(1, 1), "1+1");
    ASSERT_TRUE(Save(form));
    const QString key = form.KluczFormularza;
    // The numbers 3 and 7 are taken; the new one is 8, one above the highest, and the gap between
    // them is not filled.
    EXPECT_EQ(key, "F_OLDER_200001011_8");

    const TFormularz& otherInstance = Read("F_OLDER", key);
    // The formula 1+1 gives 2 in field 1, which the module doubles in field 2.
    EXPECT_EQ(otherInstance.DajWartosc(IdPola(2, 1)), "4");
    ZatwierdzTekst(form, IdPola(1, 1), "");
    ASSERT_TRUE(Save(form));
    // This document is not read again: the save itself must bring the cleared field to it.
    EXPECT_EQ(TekstDoEdycji(otherInstance, IdPola(1, 1)), "");

    // A lock and a formula create further sections under the key, and the deletion has to remove
    // those as well.
    form.PolaZablokowane << IdPola(1, 1);
    ZatwierdzTekst(form, IdPola(2, 1), "2+2");
    ASSERT_TRUE(Save(form));
    QString description;
    EXPECT_TRUE(UsunZBazy(form, key, Year(), &description));
    EXPECT_EQ(description, "about");
    EXPECT_FALSE(folder.Read(YearFile("older.fri")).contains(key.toLatin1()));
    EXPECT_FALSE(folder.Read(YearFile("daneform.fri")).contains("OLDER="));
    EXPECT_FALSE(folder.Read(YearFile("daneform.fri")).contains(key.toLatin1()));
    // Nothing is left under the key, so a second deletion reports failure.
    EXPECT_FALSE(UsunZBazy(form, key, Year()));
}

TEST_F(Saving, AnOlderBaseWithFieldsByNameGoesOnlyOnceItIsTakenOver) {
    folder.Write(YearFile("return_.fri"), "[old]\r\np2a=by name\r\np5b=3\r\nprocZ=x\r\n[wzory_old]\r\np5b=1+2\r\n");
    {
        const FileHook fullDisk = FailEvery(FileStep::Write, ENOSPC, "return.fri");
        // The old document can be read even while the new base cannot be written, and the old file
        // must then stay, being the only copy on the disk.
        EXPECT_EQ(Value(Read("F_PIT28", "old"), 11), "by name");
        EXPECT_TRUE(QFile::exists(folder.Path(YearFile("return_.fri"))));
    }
    // With the disk working again, the next reading finishes the takeover and only then removes
    // the old file.
    EXPECT_EQ(TekstDoEdycji(Read("F_PIT28", "old"), IdPola(21)), "1+2");
    EXPECT_FALSE(QFile::exists(folder.Path(YearFile("return_.fri"))));
    EXPECT_TRUE(folder.Read(YearFile("return.fri")).contains("p2a=by name"));
}

TEST_F(Saving, WhatTheNewerBaseHoldsWinsOverAnOlderOneTakenOver) {
    folder.Write(YearFile("return.fri"), "[spis]\r\nboth=20000105120000\r\n[both]\r\ntyp=1\r\np11=newer\r\n");
    folder.Write(YearFile("return_.fri"),
                 "[spis]\r\nboth=19990105120000\r\nold=19990105120000\r\n"
                 "[both]\r\ntyp=1\r\np11=older\r\np21=7\r\n[old]\r\ntyp=1\r\np11=only there\r\n");
    // The document is taken whole from the newer base, not merged field by field. One that only
    // the older base has is copied over.
    const TFormularz& both = Read("F_PIT28", "both");
    EXPECT_EQ(Value(both, 11), "newer");
    // Cleared before the newer save, so not written by it.
    EXPECT_EQ(Value(both, 21), "");
    EXPECT_EQ(both.CzasZapisu, "20000105120000");
    EXPECT_EQ(Value(Read("F_PIT28", "old"), 11), "only there");
    EXPECT_FALSE(QFile::exists(folder.Path(YearFile("return_.fri"))));
}

TEST_F(Saving, AMemberMissingFromTheYearThatTheSetFileNamesIsReadFromTheSetsYear) {
    Open({"B"});
    Type(Annex("B"), 2, "2");
    ASSERT_TRUE(ZapiszFormularzIZestaw(&Annex("B")));
    QByteArray set = folder.Read(YearFile("ZestForm.dta"));
    folder.Write(YearFile("ZestForm.dta"), set.replace("!rok_PIT282000_z1_B=2000", "!rok_PIT282000_z1_B=1999"));
    // The first round meets the wrong year and gives one message; the save at its end puts the set
    // file right, so the second gives none.
    for (const bool damaged : {true, false}) {
        Restart();
        boxes.Texts.clear();
        Open({"B"});
        EXPECT_EQ(Value(Annex("B"), 2), "2");
        EXPECT_EQ(boxes.Texts.size(), damaged ? 1 : 0) << boxes.Texts.join("|").toStdString();
        ASSERT_TRUE(ZapiszFormularzIZestaw(&Annex("B")));
    }
    // Looking for the member in 1999 must not create a folder for that year.
    EXPECT_FALSE(QFile::exists(folder.Path("DANE0001.OBS/rok1999")));
}

TEST_F(Saving, AnAnnexWhoseModuleIsMissingIsNamedOnceAndComesBackWithIt) {
    Open({"B"});
    Type(Annex("B"), 2, "2");
    ASSERT_TRUE(ZapiszFormularzIZestaw(&Annex("B")));
    const QByteArray module = folder.Read("annex.F_I");
    ASSERT_TRUE(QFile::remove(folder.Path("annex.F_I")));
    Restart();
    boxes.Texts.clear();
    TFormularz& main = Open({"B"});
    ASSERT_EQ(boxes.Texts.size(), 1);
    EXPECT_TRUE(boxes.Texts.first().startsWith("Brak modułu formularza: ")) << boxes.Texts.first().toStdString();
    // The set is saved without the annex, which could not be opened; its entry and its data must
    // stay for the day the module is back.
    ASSERT_TRUE(ZapiszFormularzIZestaw(&main));

    folder.Write("annex.F_I", module);
    Restart();
    Open({"B"});
    EXPECT_EQ(Value(Annex("B"), 2), "2");
}

TEST_F(Saving, ASetFileWhoseReturnIsOfAnotherFormOpensTheRealReturn) {
    Type(Open({"B"}), 4, "7");
    ASSERT_TRUE(ZapiszFormularzIZestaw(&Annex("B")));
    QByteArray set = folder.Read(YearFile("ZestForm.dta"));
    // Without this text the replacement below would change nothing and the test would prove
    // nothing.
    ASSERT_TRUE(set.contains("PIT282000_z1=F_PIT28\r\n"));
    folder.Write(YearFile("ZestForm.dta"), set.replace("PIT282000_z1=F_PIT28\r\n", "PIT282000_z1=F_OLDER\r\n"));
    Restart();
    boxes.Texts.clear();
    const TFormularz& main = Open({"B"});
    // The form named in the set file is reported and passed over, and the return is opened with
    // its values and its annex.
    EXPECT_EQ(main.NazwaFormularza, "F_PIT28");
    EXPECT_EQ(Value(main, 4), "7");
    EXPECT_EQ(ListaZestawow().first()->IleOtwartych(), 2);
    ASSERT_EQ(boxes.Texts.size(), 1);
    EXPECT_TRUE(boxes.Texts.first().contains("F_OLDER")) << boxes.Texts.first().toStdString();
}

TEST_F(Saving, ADocumentRunsOnlyCodeOfTheProgramDirectory) {
    const QString library = BuildPath("tests/formdoc/program/scan_transfer_module.so");
    // The document names a library by its full path outside the program directory, and two
    // procedures whose names differ in case from the registered ones.
    folder.Write(YearFile("older.fri"), "[doc]\r\ntyp=1\r\n_procO=Read\r\nprocZ=Saved\r\ntransDLL=" + library.toUtf8());
    QStringList calls;
    const auto note = [&](TFormularz&, TIniFile& base) { calls << QFileInfo(base.FileName()).fileName(); };
    ProcPoOdczycie().Dodaj("read", note);
    ProcPoZapisie().Dodaj("saved", note);
    EXPECT_FALSE(Read("F_OLDER", "doc").ZapisTransferu);
    // Releases the document, so that the next Read loads it from the file again.
    ZwolnijFormularze();

    QFile::copy(library, folder.Path("scan_transfer_module.so"));
    ASSERT_TRUE(Save(Read("F_OLDER", "doc")));
    EXPECT_TRUE(folder.Read(YearFile("older.fri")).contains("transDLL="));
    // Each of the two readings passes the base to its procedure, while the save passes the index.
    EXPECT_THAT(calls, ElementsAre("older.fri", "older.fri", "daneform.fri"));
}

} // namespace
