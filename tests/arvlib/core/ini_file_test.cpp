/*
 * Pins down how TIniFile reads, caches and writes ini files, down to the exact bytes. Objects
 * opened for one path, in any letter case, share their contents, and changes are written when the
 * last holder goes. Closed files stay cached for a while, so tests that need the disk clear the
 * cache, skip time or open other files. The later tests use the layer below directly: PlikiIni,
 * copying of sections and the user's profile.
 */
#include "arvlib/core/ini_file.h"

#include "arvlib/core/pliki_ini.h"
#include "platform/clock.h"
#include "platform/profile.h"
#include "tests/support/printers.h"
#include "tests/support/sandbox.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class Ini : public testing::Test {
protected:
    TempFolder folder;
    const QString path = folder.Path("dane.ini");
};

TEST_F(Ini, IsWrittenByteForByteAndFoundInAnyLetterCase) {
    // The file has text before the first section, a section repeated in other capitals, an
    // indented line that only looks like a header and a closing Ctrl-Z.
    folder.Write("Rok/DANE.INI", "wstep\n[zeta]\r\nb=1\r\n\r\n; uwaga\r\n[Alfa]\r\n [x]\r\n[ZETA]\r\na=2\r\n\x1A");
    {
        TIniFile ini(folder.Path("rok\\dane.ini"));
        ini.WriteString("Zeta", "B", "żółć");
        ini.WriteString("Łódź", "puste", "");
        ini.WriteBool("alfa1", "tak", true);
        ini.WriteFloat("alfa_1", "stale", 2.675L, 2);
        ini.WriteFloat("alfa_1", "naukowe", 1234.5L, -1);
    }
    // Sections come out sorted without regard to case, the two zeta sections are joined, and the
    // Ctrl-Z is gone. B takes the place and the new spelling of b. The d of Łódź is written as
    // \x64 because a hex escape would swallow a plain d after \xF3.
    EXPECT_EQ(folder.Read("Rok/DANE.INI"), "\r\nwstep\r\n\r\n"
                                           "[Alfa]\r\n [x]\r\n\r\n"
                                           "[alfa_1]\r\nstale=2.68\r\nnaukowe= 1.23450000000000E+0003\r\n\r\n"
                                           "[alfa1]\r\ntak=1\r\n\r\n"
                                           "[\xA3\xF3\x64\x9F]\r\npuste=\r\n\r\n"
                                           "[zeta]\r\nB=\xBF\xF3\xB3\xE6\r\n; uwaga\r\na=2\r\n\r\n");
    EXPECT_EQ(QDir(folder.Path("Rok")).entryList(QDir::Files), QStringList{"DANE.INI"});
}

TEST_F(Ini, ReadsBackWhateverWasWrittenWithoutChangingItsStructure) {
    const QStringList texts{"a\r\n[obca]\r\nb=c", "[klucz]", "a=b", "x\ny", " z odstępem ", QString(5000, 'd')};
    // The ini object lives as long as the loop, so the file is written when the loop ends;
    // clearing the cache then makes the checks read the disk.
    for (TIniFile ini(path); const QString& text : texts)
        ini.WriteString(text, text, text);
    ZapomnijZamknietePlikiIni();

    const TIniFile ini(path);
    EXPECT_EQ(ini.ReadSections().size(), texts.size());
    for (const QString& text : texts) {
        EXPECT_TRUE(ini.ReadSections().contains(text));
        EXPECT_EQ(ini.ReadSection(text), QStringList{text});
        EXPECT_EQ(ini.ReadString(text, text), text);
    }
}

TEST_F(Ini, ReadsAFileThatAnEditorSavedInUtf8WithAByteOrderMark) {
    folder.Write("dane.ini", "\xEF\xBB\xBF[miejsc]\r\nKrak\xC3\xB3w\r\n[woj]\r\nma\xC5\x82opolskie\r\n");
    const TIniFile ini(path);
    EXPECT_EQ(ini.ReadSections(), (QStringList{"miejsc", "woj"}));
    EXPECT_EQ(ini.ReadSection("miejsc"), QStringList{"Kraków"});
    EXPECT_EQ(ini.ReadSection("woj"), QStringList{"małopolskie"});

    // Without the mark the bytes are the code page's, whatever they look like.
    folder.Write("bez.ini", "[miejsc]\r\nKrak\xC3\xB3w\r\n");
    // In CP1250 the bytes C3 and B3 are the letters Ă and ł, so the UTF-8 form of ó shows up as
    // two characters.
    EXPECT_EQ(TIniFile(folder.Path("bez.ini")).ReadSection("miejsc"), QStringList{"Krak\u0102\u0142w"});
}

TEST_F(Ini, ReadsNumbersAndTellsWhatWasMissing) {
    folder.Write("dane.ini", "[s]\nhex=0x1F\nsam=0x\nlitery=12ab\nujemna=-7\nslowo=true\nkwota=1 234,50\npuste=\n");
    const TIniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("S", "HEX", 5), 31);
    EXPECT_EQ(ini.ReadInteger("s", "ujemna", 5), -7);
    // A prefix without digits is no number, nor is 12ab, so both give the default of 5.
    EXPECT_EQ(ini.ReadInteger("s", "sam", 5), 5);
    EXPECT_EQ(ini.ReadInteger("s", "litery", 5), 5);
    EXPECT_FALSE(ini.ReadBool("s", "slowo", false));
    EXPECT_EQ(ini.ReadFloat("s", "kwota"), 1234.5L);

    // A key that is present but empty counts as 0, not as the default of 3, and is not reported
    // missing. Just below, a key that is absent gives the default.
    EXPECT_EQ(ini.ReadFloat("s", "puste", 3), 0);
    EXPECT_FALSE(ini.BrakKlucza());
    EXPECT_EQ(ini.ReadFloat("s", "brak", 3), 3);
    EXPECT_TRUE(ini.BrakKlucza() && !ini.BrakSekcji());
    // The key hex exists in section s, but the section asked for does not, so both flags are set.
    // They describe the latest read.
    ini.ReadString("brak", "hex");
    EXPECT_TRUE(ini.BrakKlucza() && ini.BrakSekcji());
}

TEST_F(Ini, RemovesKeysAndSections) {
    folder.Write("dane.ini", "[a]\nk=1\nl=2\nbez wartosci\n[b]\nk=3\n[c]\nk=4\n");
    {
        TIniFile ini(path);
        ini.DeleteKey("A", "K");
        // A line without an equals sign is taken as the key itself: it gains a value and keeps its
        // place.
        ini.WriteString("a", "bez wartosci", "juz z");
        EXPECT_EQ(ini.ReadSectionsWithKey("k"), (QStringList{"b", "c"}));
        // Clearing leaves the header, now in the spelling passed here, while erasing takes the
        // header away too.
        ini.ClearSection("B");
        ini.EraseSection("c");
        EXPECT_TRUE(ini.SectionExists("b") && !ini.SectionExists("c"));
    }
    EXPECT_EQ(folder.Read("dane.ini"), "[a]\r\nl=2\r\nbez wartosci=juz z\r\n\r\n[B]\r\n\r\n");
}

TEST_F(Ini, OfARepeatedKeyTheFirstCountsAndLinesKeepTheirOrder) {
    // The bytes A3 and B3 are Ł and ł, so after the two sections are joined the same key occurs
    // twice.
    folder.Write("dane.ini", "[a]\n\xA3=1\nm=2\n[A]\n\xB3=3\n");
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("a", "ł"), "1");
    // Deletes the first occurrence alone, which lets the second one, with value 3, come to light.
    ini.DeleteKey("a", "ł");
    EXPECT_EQ(ini.ReadString("a", "Ł"), "3");
    ini.DeleteKey("a", "m");
    ini.WriteString("a", "b", "4");
    // The deleted m is added anew at the end, after b, while Ł is overwritten where it stands.
    ini.WriteString("a", "m", "5");
    ini.WriteString("a", "Ł", "6");
    EXPECT_EQ(ini.ReadSectionValues("a"), (QStringList{"Ł=6", "b=4", "m=5"}));
}

TEST_F(Ini, IsSharedAndWrittenWhenItsLastHolderGoes) {
    {
        const TIniFile holder(path);
        // This temporary is not the last holder, so its change goes to the shared contents and no
        // file appears until holder is gone.
        TIniFile(folder.Path("DANE.INI")).WriteInteger("s", "k", 1);
        EXPECT_EQ(holder.ReadInteger("s", "k"), 1);
        EXPECT_FALSE(QFile::exists(path));
    }
    EXPECT_EQ(folder.Read("dane.ini"), "[s]\r\nk=1\r\n\r\n");
}

TEST_F(Ini, HonoursItsModesAndMakesNoEmptyFile) {
    TIniFile(path).EraseSection("s");
    TIniFile(path, TrybIni::BezZapisu).WriteInteger("s", "k", 1);
    EXPECT_FALSE(QFile::exists(path));
    // A file opened this way does hold its changes for the disk, unlike the two above, which must
    // leave no file behind.
    TIniFile(path, TrybIni::OdNowa).WriteInteger("t", "k", 2);
    EXPECT_EQ(folder.Read("dane.ini"), "[t]\r\nk=2\r\n\r\n");
}

TEST_F(Ini, LooksAtTheDiskAgainAfterFiveSecondsOrTenOtherFiles) {
    // Opens and closes the file on each call, so what is tested is the copy kept after closing.
    const auto read = [&] { return TIniFile(path).ReadInteger("s", "k"); };
    EXPECT_EQ(read(), 0);
    folder.Write("dane.ini", "[s]\nk=1");
    EXPECT_EQ(read(), 1) << "a missing file is always looked for";

    folder.Write("dane.ini", "[s]\nk=22");
    // Less than five seconds have passed, so the old 1 still comes from the cache, although the
    // disk says 22.
    EXPECT_EQ(read(), 1);
    platform::SkipTime(6s);
    EXPECT_EQ(read(), 22);

    folder.Write("dane.ini", "[s]\nk=333");
    // Ten other files push this one out of the cache without any time passing.
    for (int i = 0; i < 10; ++i)
        TIniFile(folder.Path(QString::number(i)));
    EXPECT_EQ(read(), 333);
}

TEST_F(Ini, MadeOfLinesLeavesTheDiskAloneUntilItIsChangedAndSaved) {
    folder.Write("dane.ini", "[s]\nk=1");
    const QStringList lines{"[t]", "", "k=2"};
    // Passing lines replaces the file's contents in memory. The entry stays open until Zamknij, so
    // the TIniFile objects in between see these lines instead of the disk.
    tListaIni& held = PlikiIni.Otworz(path, {}, &lines);
    EXPECT_EQ(TIniFile(path).ReadSections(), QStringList{"t"});
    // Saving succeeds without writing, because lines given at opening do not count as a change.
    EXPECT_TRUE(PlikiIni.Zapisz(path));
    EXPECT_EQ(folder.Read("dane.ini"), "[s]\nk=1");

    TIniFile(path).WriteInteger("t", "l", 3);
    EXPECT_TRUE(PlikiIni.Zapisz(path));
    EXPECT_EQ(folder.Read("dane.ini"), "[t]\r\nk=2\r\nl=3\r\n\r\n");
    PlikiIni.Zamknij(held);
}

TEST_F(Ini, CopiesSections) {
    folder.Write("zrodlo.ini", "[s]\na=1\n");
    folder.Write("dane.ini", "[s]\nb=2\na=0\n[t]\n");
    // The first mode overwrites a but keeps b, which the source lacks; the second, below, drops b.
    // Section t is untouched by both, and a missing source gives false.
    EXPECT_TRUE(KopiujSekcjeIni(folder.Path("zrodlo.ini"), path, KopiowanieSekcji::ZachowajInneKlucze));
    EXPECT_EQ(folder.Read("dane.ini"), "[s]\r\nb=2\r\na=1\r\n\r\n[t]\r\n\r\n");
    EXPECT_TRUE(KopiujSekcjeIni(folder.Path("zrodlo.ini"), path, KopiowanieSekcji::Zastap));
    EXPECT_EQ(folder.Read("dane.ini"), "[s]\r\na=1\r\n\r\n[t]\r\n\r\n");
    EXPECT_FALSE(KopiujSekcjeIni(folder.Path("brak.ini"), path, KopiowanieSekcji::Zastap));
}

TEST_F(Ini, ServesTheProfileStraightFromTheDisk) {
    TIniFile profile("win.ini");
    profile.WriteInteger("Formularze", "iVexa2000", 3);
    EXPECT_EQ(platform::ReadProfile("formularze", "ivexa2000"), "3");
    // Written past the open object, which must still see the 4 at once: the profile is not cached
    // like other ini files.
    ASSERT_TRUE(platform::WriteProfile("formularze", "iVexa2000", "4"));
    EXPECT_EQ(profile.ReadInteger("Formularze", "iVexa2000"), 4);
    EXPECT_TRUE(QFile::exists(qEnvironmentVariable("XDG_CONFIG_HOME") + "/vexa2000/WIN.INI"));
}

} // namespace
