/*
 * Checks that ini files survive failing operations, killed processes and foreign locks with either
 * their old or their new contents. A hook called at file steps makes a chosen one fail, records it
 * or moves the clock, and MessageLog collects the messages a person would see. Most tests change k
 * from stare to nowe and compare the whole file, its neighbours and the messages. Because closed
 * files stay cached, each fresh start must clear the cache as well as rewrite the file. The Base
 * tests apply the same method to merging numbered parts into a base.
 */
#include "arvlib/core/baza.h"
#include "arvlib/core/ini_file.h"

#include "platform/clock.h"
#include "platform/ini_document.h"
#include "tests/support/file_faults.h"
#include "tests/support/message_log.h"
#include "tests/support/printers.h"
#include "tests/support/sandbox.h"

#include <QDir>
#include <gmock/gmock.h>

#include <sys/file.h>
#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;
using platform::FileStep;
using testing::AnyOf;

// Both values are in the exact layout the writer produces, with CRLF and a closing blank line, so
// the files can be compared byte for byte.
const QByteArray oldBytes = "[s]\r\nk=stare\r\n\r\n";
const QByteArray newBytes = "[s]\r\nk=nowe\r\n\r\n";

class IniFaults : public testing::Test {
protected:
    IniFaults() { Restore(); }

    // The cache is cleared after the write; a copy left from an earlier round would otherwise hide
    // the restored bytes.
    void Restore() const {
        folder.Write("dane.fri", oldBytes);
        ZapomnijZamknietePlikiIni();
    }
    // The temporary object is the file's last holder, so the change is written back when it is
    // destroyed at the end of the statement.
    void Change() const { TIniFile(path).WriteString("s", "k", "nowe"); }
    QByteArray OnDisk() const { return folder.Read("dane.fri"); }
    QStringList Files() const { return QDir(folder.Path()).entryList(QDir::Files); }

    TempFolder folder;
    // Initialised from folder, so it has to be declared after it.
    const QString path = folder.Path("dane.fri");
    MessageLog messages;
};

/// Holds the file's lock as another program would, while every attempt takes twenty seconds.
class ForeignLock {
public:
    explicit ForeignLock(const QString& path) : file_(path) {
        EXPECT_TRUE(file_.open(QIODevice::ReadOnly) && flock(file_.handle(), LOCK_EX) == 0);
    }

    /// Lets go before this attempt; 0 is never.
    int ReleaseAt = 0;

private:
    // Each hooked step counts as an attempt. Closing the file drops the flock, and since 0 lets
    // the step go on, the attempt numbered ReleaseAt already finds the lock free.
    int Attempt() {
        platform::SkipTime(20s);
        if (++attempts_ == ReleaseAt)
            file_.close();
        return 0;
    }

    QFile file_;
    int attempts_ = 0;
    // Declared last, so that it is installed after the members Attempt uses and removed before
    // they are destroyed.
    FileHook hook_{[this](FileStep, const QString&) { return Attempt(); }};
};

TEST_F(IniFaults, AWriteBackSyncsBeforeAndAfterItsRenameAndErasesNothing) {
    TIniFile ini(path);
    ini.WriteString("s", "k", "nowe");
    // The rename puts a new file in place of the old one, so the narrowed permissions must be
    // carried over to it; the last check looks for that.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    std::vector<FileStep> steps;
    // Installed after the file was opened, so just the steps of the write-back are recorded. The
    // comma expression returns 0, which lets each step proceed.
    const FileHook hook([&](FileStep step, const QString&) { return steps.push_back(step), 0; });
    EXPECT_TRUE(ini.UpdateFile());
    EXPECT_EQ(steps, (std::vector{FileStep::LockOld, FileStep::CreateTemporary, FileStep::Write, FileStep::Sync,
                                  FileStep::Rename, FileStep::SyncFolder}));
    EXPECT_FALSE(QFile::permissions(path).testFlag(QFile::ReadOther));
}

TEST_F(IniFaults, AFailureAtEachOperationIsReportedAndLosesNothing) {
    // Fails the first operation, then the second, and so on. RunFailingAt returns false once index
    // is past the last one; that run must succeed, and index > 0 proves that at least one failure
    // was tried.
    for (int index = 0;; ++index) {
        Restore();
        messages.Texts.clear();
        TIniFile ini(path);
        ini.WriteString("s", "k", "nowe");
        bool saved = false;
        if (!RunFailingAt(
                index, [&] { saved = ini.UpdateFile(); }, ENOSPC)) {
            EXPECT_TRUE(saved && index > 0);
            break;
        }
        EXPECT_FALSE(saved) << index;
        EXPECT_EQ(messages.Texts, QStringList{"Błąd zapisu pliku: " + path + "\nBrak miejsca na dysku."});
        // Both are allowed because a failure in SyncFolder comes after the rename, when the new
        // contents are already in place.
        EXPECT_THAT(OnDisk(), AnyOf(oldBytes, newBytes));
        EXPECT_EQ(Files(), QStringList{"dane.fri"});
        // A failed write leaves the object marked as changed, so the same object can be saved
        // again once the fault is gone.
        EXPECT_TRUE(ini.Zmieniony() && ini.UpdateFile());
        EXPECT_EQ(OnDisk(), newBytes);
    }
}

TEST_F(IniFaults, AFailedWriteSaysWhyOrWaitsForTheOperationsOneMessage) {
    const std::pair<int, const char*> reasons[] = {{ENOSPC, "Brak miejsca na dysku."},
                                                   {EROFS, "Dysk jest tylko do odczytu."},
                                                   {EACCES, "Brak uprawnień do zapisu."}};
    for (const auto& [error, reason] : reasons) {
        messages.Texts.clear();
        const FileHook failing = FailEvery(FileStep::CreateTemporary, error);
        TIniFile ini(path);
        ini.WriteString("s", "k", "nowe");
        EXPECT_FALSE(ini.UpdateFile());
        EXPECT_EQ(messages.Texts, QStringList{"Błąd zapisu pliku: " + path + '\n' + reason});

        // While this object exists a failed write shows no message, so the count stays at 1; the
        // text is kept and can be read from Pierwszy.
        const tWstrzymaneBledyZapisu held;
        EXPECT_FALSE(ini.UpdateFile());
        EXPECT_EQ(messages.Texts.size(), 1);
        EXPECT_EQ(held.Pierwszy(), "Błąd zapisu pliku: " + path + '\n' + reason);
        Restore();
    }
}

TEST_F(IniFaults, AFileWhoseLockThePersonGaveUpOnFailsToBeWrittenWithoutAMessage) {
    std::optional<TIniFile> ini;
    {
        // ReleaseAt stays 0, so the lock is never let go and the constructor gives up. The
        // optional outlives the lock, so the writes below are refused although the file is free
        // again.
        ForeignLock lock(path);
        ini.emplace(path);
    }
    EXPECT_TRUE(ini->Nieczytelny() && ini->Porzucony());
    ini->WriteString("s", "k", "nowe");
    messages.Texts.clear();
    EXPECT_FALSE(ini->UpdateFile());
    const tWstrzymaneBledyZapisu held;
    EXPECT_FALSE(ini->UpdateFile());
    EXPECT_TRUE(held.Porzucony());
    EXPECT_THAT(messages.Texts, testing::IsEmpty());
    EXPECT_EQ(OnDisk(), oldBytes);
}

TEST_F(IniFaults, AKilledProcessLeavesTheOldOrTheNewContents) {
    int index = 0;
    // The loop ends with the first run that gets through without being killed. Restore is not
    // called after that run, so the check below sees its finished write.
    for (; RunKilledAt(index, [&] { Change(); }); ++index) {
        EXPECT_THAT(OnDisk(), AnyOf(oldBytes, newBytes)) << index;
        Restore();
    }
    EXPECT_GT(index, 0);
    EXPECT_EQ(OnDisk(), newBytes);

    // The leftover is longer than the new contents; if it were reused without being emptied, its
    // tail would end up in dane.fri.
    folder.Write("dane.tmp", "a longer leftover of a process that was killed");
    Change();
    EXPECT_EQ(OnDisk(), newBytes);
    EXPECT_EQ(Files(), QStringList{"dane.fri"});
}

TEST_F(IniFaults, UnsavedChangesOutliveTheCacheAndAreReportedOnce) {
    {
        const FileHook denied = FailEvery(FileStep::CreateTemporary, EACCES);
        Change();
        // Twelve other files and six seconds exceed both limits of the cache, ten files and five
        // seconds, yet the unsaved change must still be there to read.
        for (int i = 0; i < 12; ++i)
            TIniFile(folder.Path(QString::number(i)));
        platform::SkipTime(6s);
        EXPECT_EQ(TIniFile(path).ReadString("s", "k"), "nowe");
        EXPECT_EQ(messages.Texts.size(), 1);
    }
    // The fault is gone with its block, so the change kept in memory can now be written.
    EXPECT_TRUE(ZapiszPlikiIni());
    EXPECT_EQ(OnDisk(), newBytes);
}

TEST_F(IniFaults, AFileThatCouldNotBeReadIsNeverOverwritten) {
    for (const FileStep step : {FileStep::Open, FileStep::Read}) {
        Restore();
        messages.Texts.clear();
        std::optional<TIniFile> ini;
        {
            // The fault ends before the write is tried. The refusal therefore comes from the
            // earlier failed read: writing now would replace the unseen section s with inna alone.
            const FileHook failing = FailEvery(step);
            ini.emplace(path);
        }
        EXPECT_TRUE(ini->Nieczytelny());
        ini->WriteString("inna", "k", "nowe");
        EXPECT_FALSE(ini->UpdateFile());
        // Letting go of the last holder must not add a third message; the list below is compared
        // as a whole.
        ini.reset();
        EXPECT_EQ(messages.Texts,
                  (QStringList{"Błąd odczytu zbioru: " + path +
                                   "\nBłąd wejścia-wyjścia: dysk nie odczytał albo nie zapisał danych.",
                               "Błąd zapisu pliku: " + path + "\nNie udało się go wcześniej odczytać."}));
        EXPECT_EQ(TIniFile(path).ReadSections(), QStringList{"s"});
        EXPECT_EQ(OnDisk(), oldBytes);
    }
}

TEST_F(IniFaults, APipeOrAFileTooLargeIsReportedOnceAndLeftAsItIs) {
    // The filler alone has the largest allowed size, so the few bytes of oldBytes push the file
    // over the limit.
    const QByteArray large = oldBytes + QByteArray(platform::maxIniFileSize, ';');
    folder.Write("wielki.fri", large);
    // An ordinary blocking open for reading waits until a pipe has a writer, and here none comes,
    // so a reader that did not check the file type would hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.Path("kolejka.fri")).constData(), 0600), 0);
    const std::pair<const char*, QString> cases[] = {
        {"wielki.fri", " jest za duży, aby go wczytać. Program działa bez niego i go nie zmienia."},
        {"kolejka.fri", " nie jest zwykłym plikiem. Program działa bez niego i go nie zmienia."},
    };
    for (const auto& [name, reason] : cases) {
        messages.Texts.clear();
        const QString file = folder.Path(name);
        {
            TIniFile ini(file);
            EXPECT_TRUE(ini.Nieczytelny()) << name;
            // A second object for the same file while the first is open gets the same unreadable
            // state and reports nothing again.
            EXPECT_EQ(TIniFile(file).ReadString("s", "k"), "") << name;
            ini.WriteString("s", "k", "nowe");
        }
        EXPECT_EQ(messages.Texts.value(0), "Zbiór " + file + reason);
        EXPECT_EQ(messages.Texts.count(messages.Texts.value(0)), 1);
    }
    EXPECT_EQ(folder.Read("wielki.fri"), large);
    EXPECT_EQ(QFileInfo(folder.Path("kolejka.fri")).isFile(), false);
}

TEST_F(IniFaults, ReadingWaitsForALockAndThenAsks) {
    const QString question = "Zbiór " + path + " jest chwilowo zablokowany.\nNależy czekać ...";
    ForeignLock lock(path);
    EXPECT_TRUE(TIniFile(path).Nieczytelny());
    EXPECT_EQ(messages.Texts, QStringList{question});

    // Attempts are counted from the creation of lock, so the seventh includes those spent by the
    // read above. That read gave up after one question; this one is told to go on waiting.
    lock.ReleaseAt = 7;
    messages.WillAnswer(platform::Answer::Ok);
    EXPECT_EQ(TIniFile(path).ReadString("s", "k"), "stare");
    EXPECT_EQ(messages.Texts, (QStringList{question, question}));
}

TEST_F(IniFaults, WritingWaitsForALockAndThenGivesUp) {
    TIniFile ini(path);
    ini.WriteString("s", "k", "nowe");
    ForeignLock lock(path);
    EXPECT_FALSE(ini.UpdateFile());
    EXPECT_FALSE(UsunZbior(path));
    // Writing asks nothing: UpdateFile and UsunZbior give up with one message each, and the change
    // stays in ini for the later success.
    EXPECT_EQ(messages.Texts, QStringList(2, "Zbiór " + path + " jest chwilowo zablokowany."));
    EXPECT_EQ(OnDisk(), oldBytes);

    lock.ReleaseAt = 8;
    EXPECT_TRUE(ini.UpdateFile());
    EXPECT_EQ(OnDisk(), newBytes);
}

class Base : public IniFaults {
protected:
    // The later part has to win: k goes from stare through posrednie to nowe. With the base this
    // makes four files, one of them in capitals and one empty.
    void AddParts() const {
        Restore();
        folder.Write("DANE.001", "[s]\nk=posrednie\n[spisPl]\nx=1\n");
        folder.Write("dane.002", "[s]\nk=nowe\n");
        folder.Write("dane.i01", "");
    }
    // The constructor does the whole merge, so a temporary object is enough.
    void Open() const { tBaza(folder.Path(), "dane", "fri"); }
};

TEST_F(Base, TakesInItsPartsAndDeletesThem) {
    AddParts();
    // There is no part 003, so the sequence ends at 002 and this file must be neither merged nor
    // deleted.
    folder.Write("dane.004", "[s]\nk=za luka\n");
    Open();
    EXPECT_EQ(OnDisk(), newBytes);
    EXPECT_EQ(Files(), (QStringList{"dane.004", "dane.fri"}));
    // The name is cut to eight characters and the extension to three.
    EXPECT_EQ(tBaza(folder.Path(), "dluganazwa", "frix").FileName(), folder.Path("dluganaz.fri"));
}

TEST_F(Base, DeletesNoPartBeforeTheMergeIsOnTheDisk) {
    const auto expectNothingLost = [&](int index) {
        // As long as part 001 exists, 002 must exist too. If 001 were left alone, the next opening
        // would put its older posrednie over nowe. Once 001 is gone, the base must already hold
        // the merged value.
        EXPECT_TRUE(Files().contains("DANE.001") ? Files().contains("dane.002") : OnDisk() == newBytes) << index;
        Open();
        EXPECT_EQ(OnDisk(), newBytes) << index;
    };
    // The comma expression puts the parts back before each run, so every kill meets the same
    // starting state.
    for (int index = 0; AddParts(), RunKilledAt(index, [&] { Open(); }); ++index)
        expectNothingLost(index);

    for (const FileStep step : {FileStep::Read, FileStep::Write, FileStep::SyncFolder}) {
        AddParts();
        {
            // The reading fault hits part 002, the other two hit the base. In each case all four
            // files must remain, and the next opening completes the merge.
            const FileHook failing = FailEvery(step, EIO, step == FileStep::Read ? ".002" : ".fri");
            Open();
        }
        EXPECT_EQ(Files().size(), 4);
        expectNothingLost(static_cast<int>(step));
    }
}

} // namespace
