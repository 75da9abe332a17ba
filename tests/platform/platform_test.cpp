/*
 * Tests the platform layer from code page and memory blocks to paths, libraries, files and decimal
 * numbers. Tests that need files make them in a temporary folder of their own, so they share none.
 * The library tests start from the built sample library and write whole, cut or altered copies of
 * it, to see which ones are loaded. The test of batches also replaces the file step hook and must
 * put the earlier one back.
 */
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/global_memory.h"
#include "platform/library.h"
#include "platform/paths.h"
#include "platform/real.h"
#include "tests/support/printers.h"
#include "tests/support/sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cstring>

#include <link.h>
#include <sys/stat.h>

using namespace platform;

TEST(CodePage, EveryByteComesBackAndPolishLettersHaveTheirCodes) {
    QByteArray all;
    // Starts at 1, so the zero byte is not part of the promise.
    for (int byte = 1; byte <= 255; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(ToCp1250(FromCp1250(all)), all);
    EXPECT_EQ(ToCp1250(u"ąŁź"), QByteArray("\xB9\xA3\x9F"));
    // These two bytes do not become the letters of the code page but storedCr and storedLf.
    EXPECT_EQ(FromCp1250("\xFF\xFE"), QString(storedCr) + storedLf);
}

TEST(CodePage, RefusesWhatWouldNotComeBack) {
    EXPECT_TRUE(IsStorable(u"Zażółć gęślą jaźń\r\n"));
    // The code page does have "ţ" and "˙", at FE and FF, but those bytes are read back as storedLf
    // and storedCr. Both characters are refused for that reason.
    for (const char* text : {"Привет", "ţ", "˙", "😀"})
        EXPECT_FALSE(IsStorable(QString(text))) << text;
}

TEST(GlobalMemory, ABlockLivesAsLongAsItsOwner) {
    // Release gives up ownership without freeing, so the block lives on under its bare handle
    // until someone adopts it.
    const Handle handle = GlobalBlock::OfText(u"tekst").Release();
    // Five letters take more room than an int, so it is not for its size that the block is refused
    // as a record.
    EXPECT_EQ(BlockRecord<int>(handle), nullptr);
    // The temporary owner frees the block at the end of this line, so adopting the same handle
    // again gives nothing.
    EXPECT_EQ(GlobalBlock::Adopt(handle).Text(), "tekst");
    EXPECT_FALSE(GlobalBlock::Adopt(handle));
    EXPECT_EQ(BlockText(54321), "");

    const GlobalBlock small = GlobalBlock::OfRecord(qint16{7});
    EXPECT_EQ(*small.Record<qint16>(), 7);
    // Two bytes were stored, too few for a record of eight.
    EXPECT_EQ(small.Record<qint64>(), nullptr);
}

TEST(Paths, AreFoundInAnyCaseAndKeepWhatIsNew) {
    const TempFolder folder;
    folder.Write("DANE0001.OBS/rok2000/F_PIT37.fri", "");
    // Backslashes and wrong case are accepted, and the spelling found on disk is returned.
    EXPECT_EQ(FindPath(folder.Path("dane0001.obs\\ROK2000\\f_pit37.FRI")),
              folder.Path("DANE0001.OBS/rok2000/F_PIT37.fri"));
    // Only the part that exists is corrected. The new folder keeps the spelling it was asked for.
    EXPECT_EQ(FindPath(folder.Path("dane0001.obs/Rok2001/")), folder.Path("DANE0001.OBS/Rok2001/"));
    for (const char* name : {"", "..", "../a", "a\\b", "/a", "c:a"})
        EXPECT_FALSE(IsBareFileName(QString(name))) << name;
}

TEST(Paths, WithinABatchEachFolderIsListedOnceAndKnowsWhatTheBatchChanged) {
    const TempFolder folder;
    folder.Write("ROK2000/Dane.fri", "x");
    QStringList listed;
    // Notes the listings and lets the other steps pass unrecorded. It holds a reference to the
    // list above, so it must not stay set after this test.
    const FileStepHook previous = SetFileStepHook([&](FileStep step, const QString& path) {
        if (step == FileStep::List)
            listed << path;
        return 0;
    });
    {
        FileBatch batch;
        EXPECT_EQ(FindPath(folder.Path("ROK2000/dane.FRI")), folder.Path("ROK2000/Dane.fri"));
        // There is no such file yet, so the name comes back as it was asked for. Once the file is
        // written as "Spis.fri", the same question gives that spelling.
        EXPECT_EQ(FindPath(folder.Path("ROK2000/spis.fri")), folder.Path("ROK2000/spis.fri"));
        ASSERT_EQ(ReplaceFile(folder.Path("ROK2000/Spis.fri"), "y"), 0);
        ASSERT_EQ(RemoveFile(folder.Path("ROK2000/Dane.fri")), 0);
        EXPECT_EQ(FindPath(folder.Path("ROK2000/SPIS.fri")), folder.Path("ROK2000/Spis.fri"));
        // The file was removed within the batch, so its old spelling must no longer be given.
        EXPECT_EQ(FindPath(folder.Path("ROK2000/dane.FRI")), folder.Path("ROK2000/dane.FRI"));
        ASSERT_EQ(MakeFolders(folder.Path("ROK2000/Nowy/Glebiej")), 0);
        EXPECT_EQ(FindPath(folder.Path("ROK2000/nowy/glebiej/")), folder.Path("ROK2000/Nowy/Glebiej/"));
        EXPECT_EQ(batch.Finish(), 0);
    }
    // Five lookups and three changes needed only two listings. What the batch itself wrote,
    // removed or made is known without looking again.
    EXPECT_EQ(listed.size(), 2) << listed.join(", ").toStdString();
    EXPECT_EQ(FindPath(folder.Path("ROK2000/spis.FRI")), folder.Path("ROK2000/Spis.fri"));
    // The batch has ended and its knowledge with it, so one more lookup costs one more listing.
    EXPECT_EQ(listed.size(), 3);
    SetFileStepHook(previous);
}

TEST(Library, TellsWhyItWasNotLoaded) {
    const TempFolder folder;
    folder.Write("BAD.DLL", "not a library");
    // A missing file and a missing folder on the way to it are different errors. The third file is
    // found in spite of its case and refused for its contents.
    EXPECT_EQ(Library(folder.Path("NONE.DLL")).Error(), LoadError::FileNotFound);
    EXPECT_EQ(Library(folder.Path("none/NONE.DLL")).Error(), LoadError::PathNotFound);
    EXPECT_EQ(Library(folder.Path("bad.dll")).Error(), LoadError::BadFormat);
}

TEST(Library, HandsTheLoaderOnlyAWholeLibraryForThisMachine) {
    const TempFolder folder;
    QFile built(BuildPath("tests/platform/platform_sample_library.so"));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    const QByteArray whole = built.readAll();
    using Header = ElfW(Ehdr);
    using Segment = ElfW(Phdr);
    Header header{};
    ASSERT_GT(whole.size(), static_cast<qsizetype>(sizeof header));
    // Copied out rather than read in place, since the bytes need not be aligned for the structure.
    std::memcpy(&header, whole.constData(), sizeof header);
    // Replaces the header alone; the rest and the total length stay as they were.
    const auto changed = [&](auto change) {
        Header damaged = header;
        change(damaged);
        return QByteArray(reinterpret_cast<const char*>(&damaged), sizeof damaged) + whole.sliced(sizeof damaged);
    };
    const auto firstLoadGrown = [&] {
        QByteArray bytes = whole;
        for (int number = 0; number < header.e_phnum; ++number) {
            Segment segment{};
            char* at = bytes.data() + header.e_phoff + number * sizeof segment;
            std::memcpy(&segment, at, sizeof segment);
            if (segment.p_type == PT_LOAD) {
                // Makes the segment end at offset + (size - offset + 1), one byte past the end of
                // the file. The size in memory grows with it, so that it is not smaller than the
                // size in the file.
                segment.p_filesz = segment.p_memsz = whole.size() - segment.p_offset + 1;
                std::memcpy(at, &segment, sizeof segment);
                break;
            }
        }
        return bytes;
    };

    folder.Write("whole.so", whole);
    const Library loaded(folder.Path("whole.so"));
    // The untouched copy must load first, or the refusals below would prove nothing. The function
    // is found by a name in lower case, though it is exported as ANSWER.
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded.Find<int()>("answer")(), 42);

    const std::pair<const char*, QByteArray> damages[] = {
        {"empty", {}},
        {"cut in its header", whole.first(sizeof header - 1)},
        {"cut after its header", whole.first(sizeof header + sizeof(Segment))},
        {"cut in half", whole.first(whole.size() / 2)},
        {"one byte short", whole.chopped(1)},
        {"for another word size", changed([](Header& h) { h.e_ident[EI_CLASS] = ELFCLASS32; })},
        {"for another machine",
         changed([](Header& h) { h.e_machine = h.e_machine == EM_AARCH64 ? EM_X86_64 : EM_AARCH64; })},
        {"a program", changed([](Header& h) { h.e_type = ET_EXEC; })},
        {"with its segments far away", changed([](Header& h) { h.e_phoff = 1ULL << 62; })},
        {"with too many segments", changed([](Header& h) { h.e_phnum = 0xFFFE; })},
        {"with a segment past its end", firstLoadGrown()},
    };
    for (const auto& [damage, bytes] : damages) {
        folder.Write("damaged.so", bytes);
        EXPECT_EQ(Library(folder.Path("damaged.so")).Error(), LoadError::BadFormat) << damage;
        // Each damage gets a new file, not the earlier one written over.
        QFile::remove(folder.Path("damaged.so"));
    }
}

TEST(Library, IsRefusedWhileItHoldsTheBytesItWasRefusedFor) {
    const TempFolder folder;
    QFile built(BuildPath("tests/platform/platform_sample_library.so"));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    const QByteArray whole = built.readAll();
    QByteArray flipped = whole;
    // Flips one bit, so the length stays the same and only the contents differ.
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x10);
    folder.Write("a.so", whole);
    folder.Write("b.so", whole);
    folder.Write("flipped.so", flipped);
    ASSERT_TRUE(QDir().mkdir(folder.Path("folder.so")));

    // The key goes by the bytes alone: not by the name, nor by the time.
    const QString key = ContentKey(folder.Path("a.so"));
    EXPECT_FALSE(key.isEmpty());
    EXPECT_EQ(ContentKey(folder.Path("B.SO")), key);
    EXPECT_NE(ContentKey(folder.Path("flipped.so")), key);
    EXPECT_EQ(ContentKey(folder.Path("folder.so")), "");
    EXPECT_EQ(ContentKey(folder.Path("none.so")), "");

    // The refusal holds for this file with these bytes: b.so has the same contents and still
    // loads.
    RefuseLibrary(folder.Path("a.so"));
    EXPECT_EQ(Library(folder.Path("A.SO")).Error(), LoadError::BadFormat);
    EXPECT_TRUE(Library(folder.Path("b.so")));
    // Eight zero bytes at the end do no harm to the library but change its contents, so the
    // refusal no longer applies.
    folder.Write("a.so", whole + QByteArray(8, '\0'));
    EXPECT_TRUE(Library(folder.Path("a.so")));
}

TEST(Files, AreReadOnlyWhenRegularAndWithinTheirLimitAndOtherwiseLeftAlone) {
    const TempFolder folder;
    folder.Write("dane.ini", "0123456789");
    // The limit is inclusive: ten bytes pass a limit of 10. With a limit of 9 nothing is returned,
    // not even the first nine.
    EXPECT_EQ(ReadFile(folder.Path("dane.ini"), 10).Bytes, "0123456789");
    const FileContents large = ReadFile(folder.Path("dane.ini"), 9);
    EXPECT_TRUE(IsTooLarge(large.Error));
    EXPECT_TRUE(large.Bytes.isEmpty());

    // Reading this device would never reach an end, and opening a pipe that nobody writes to would
    // wait. Both must be recognised before any reading starts.
    ASSERT_TRUE(QFile::link("/dev/zero", folder.Path("SLOWA1.DTA")));
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.Path("kolejka")).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkdir(folder.Path("katalog")));
    for (const char* name : {"SLOWA1.DTA", "kolejka", "katalog"}) {
        const FileContents read = ReadFile(folder.Path(name), 1 << 20);
        EXPECT_TRUE(IsNotAFile(read.Error)) << name;
        EXPECT_TRUE(read.Bytes.isEmpty()) << name;
        EXPECT_TRUE(IsNotAFile(ReplaceFile(folder.Path(name), "nowe"))) << name;
    }
    // The refused replacement must not have put a plain file in place of the link or the folder.
    EXPECT_EQ(QFile::symLinkTarget(folder.Path("SLOWA1.DTA")), "/dev/zero");
    EXPECT_TRUE(QFileInfo(folder.Path("katalog")).isDir());
}

TEST(Files, InAFolderAreThoseThatQtsListerFindsInItsOrder) {
    const TempFolder folder;
    for (const char* name : {"a.HTA", "B.hta", "b.HTA", "c.htm", ".ukryty.hta", "x.hta.bak", "SLOWA1.DTA", "ść.HTA"})
        folder.Write(name, "");
    // The name fits the mask, but a folder is not a file. Nor does a link to a folder count, or
    // one whose target is missing; a link to a file does.
    ASSERT_TRUE(QDir().mkdir(folder.Path("katalog.hta")));
    ASSERT_TRUE(QFile::link(folder.Path("a.HTA"), folder.Path("do_pliku.hta")));
    ASSERT_TRUE(QFile::link(folder.Path("nie_ma"), folder.Path("zerwany.hta")));
    ASSERT_TRUE(QFile::link(folder.Path("katalog.hta"), folder.Path("do_katalogu.hta")));
    EXPECT_EQ(FilesIn(folder.Path(), u"*.hta"),
              QStringList({".ukryty.hta", "a.HTA", "B.hta", "b.HTA", "do_pliku.hta", "ść.HTA"}));
    // Qt's own lister gives the expected answer, so odd masks such as the empty one need no list
    // written by hand.
    for (const char* mask : {"*.hta", "*.ht?", "?.HTA", "slowa1.dta", "*", "*a*", "**.h*a", "x.hta", "", "?"}) {
        const QStringList listed =
            QDir(folder.Path()).entryList({mask}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
        EXPECT_EQ(FilesIn(folder.Path(), QString(mask)), listed) << mask;
    }
    EXPECT_TRUE(FilesIn(folder.Path("nie_ma/"), u"*").isEmpty());
}

TEST(Real, IsReadUpToTheFirstWrongCharacter) {
    // The last number is 0 when the whole text was read, else the place of the first wrong
    // character, counted from 1. "1,5" stops at 2, while "1e" lacks its exponent and gives 3, one
    // past its end. Too large a number also gives the place past its end, and with an error the
    // value is 0.
    const std::tuple<const char*, Real, int> cases[] = {
        {"  -12.5", -12.5L, 0}, {"+.1", 0.1L, 0}, {"5.", 5, 0}, {"1e3", 1000, 0}, {"", 0, 1},
        {"1,5", 0, 2},          {"1 ", 0, 2},     {"1e", 0, 3}, {"nan", 0, 1},    {"1e99999", 0, 8}};
    for (const auto& [text, value, position] : cases) {
        const ParsedReal parsed = ParseReal(QString(text));
        EXPECT_EQ(parsed.Value, value) << text;
        EXPECT_EQ(parsed.ErrorPosition, position) << text;
    }
}

TEST(Real, IsRoundedAsADecimalNumber) {
    // Halves go away from zero, so -2.5 gives -3, and 2.675 gives 2.68 although binary cannot hold
    // it exactly. What rounds to zero loses its minus sign, and large numbers are written out
    // without an exponent.
    const std::tuple<Real, int, const char*> cases[] = {
        {2.675L, 2, "2.68"},  {-2.5L, 0, "-3"},     {999.995L, 2, "1000.00"}, {0.005L, 2, "0.01"},
        {-0.004L, 2, "0.00"}, {0.0004L, 2, "0.00"}, {0, 2, "0.00"},           {1e20L, 1, "100000000000000000000.0"}};
    for (const auto& [value, decimals, text] : cases)
        EXPECT_EQ(FormatReal(value, decimals), text);
}
