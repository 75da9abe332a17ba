/*
 * Saves a full set of forms while disk operations fail or the process is killed, and checks that
 * each file is left whole, old or new. The fixture saves once undisturbed and records files and
 * form contents from before and after as the two states allowed. A test then goes back to the
 * state before, repeats the save with a disturbance and compares the disk with both records. The
 * distinct disk states met on the way are collected, and at the end each one is opened in a
 * restarted program.
 */
#include "sample_sets.h"

#include "arvlib/core/ini_file.h"
#include "formdoc/zestaw/zapis_zestawu.h"
#include "tests/support/file_faults.h"
#include "tests/support/message_log.h"
#include "tests/support/printers.h"
#include "tests/support/running_program.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <gmock/gmock.h>

using platform::FileStep;
using testing::AnyOf;
using testing::IsEmpty;

namespace {

constexpr int revenue = 44;

// Needs an open set, since it takes the first of the list without asking whether there is one.
Contents OpenContents() {
    return ContentsOf(*ListaZestawow().first());
}

// A set drops order and repeats, so "a\nb\na" gives just a and b, and two files with the same
// lines in another order compare equal.
QSet<QByteArray> Lines(const QByteArray& file) {
    const QByteArrayList lines = file.split('\n');
    return {lines.begin(), lines.end()};
}

// Removes the lines that ContentsOf starts with "note ". The list comes by value, so the caller's
// own stays complete.
QStringList WithoutNotes(QStringList lines) {
    lines.removeIf([](const QString& line) { return line.startsWith("note "); });
    return lines;
}

/// The full set, open and changed in every file. The parameter: whether it was ever saved before.
class InterruptedSave : public testing::TestWithParam<bool> {
protected:
    // The order matters: the old state is recorded before anything is typed, the new one after the
    // save. The disk is left in the new state, so a test that wants to save again calls GoBack
    // first.
    InterruptedSave() {
        if (GetParam()) {
            Annotate(taxReturn, "stara notatka");
            EXPECT_TRUE(ZapiszFormularzIZestaw(&taxReturn));
        }
        oldFiles = Disk();
        oldContents = OpenContents();

        Type(taxReturn, revenue, "3*12345,67");
        GoBack();
        EXPECT_TRUE(ZapiszFormularzIZestaw(&taxReturn));
        newFiles = Disk();
        newContents = OpenContents();
    }

    /// To the moment before the save.
    void GoBack() {
        // Only the files and the notes go back; the typed amount stays in the open form. The notes
        // pass through empty, so each round really changes them although the round before left the
        // same text.
        RestoreSavedFiles(program, oldFiles);
        Annotate(taxReturn, {});
        Annotate(taxReturn, "nowa notatka\r\nw dwóch wierszach");
        boxes.Texts.clear();
    }

    /// With all times of saving made the same.
    SavedFiles Disk() const {
        static const QRegularExpression timeOfSaving(R"(=\d{14}\r)");
        SavedFiles files = ReadSavedFiles(program);
        // Without this, two saves in different seconds would never compare equal. Latin-1 maps
        // each byte to one character and back, so the other bytes stay as they were.
        for (QByteArray& bytes : files)
            bytes = QString::fromLatin1(bytes).replace(timeOfSaving, "=20010215120000\r").toLatin1();
        return files;
    }

    void ExpectEachFileOldOrNew() {
        const SavedFiles files = Disk();
        // A file missing from the disk is found as empty bytes. That passes if the old state had
        // no such file either, and fails if it had one with content.
        for (const auto& [path, bytes] : newFiles.asKeyValueRange()) {
            const QByteArray found = files[path];
            // These take in only the documents whose bases were written, so they are old or new document by document.
            const bool common = path.endsWith("daneform.fri") || path.endsWith("notatki.dta");
            // A mixed file must still end in a blank line, which a cut-off one would lack, and
            // each of its lines must occur in the old or the new file.
            EXPECT_TRUE(
                found == oldFiles.value(path) || found == bytes ||
                (common && found.endsWith("\r\n\r\n") && Lines(oldFiles.value(path) + bytes).contains(Lines(found))))
                << path.toStdString();
        }
        // Neighbouring operations often leave the same disk state, and opening one takes a
        // restart, so each state is kept once.
        if (!outcomes.contains(files))
            outcomes << files;
    }

    /// Ends the use of `taxReturn`.
    void ExpectEveryOutcomeToOpen() {
        // Guards against a loop that disturbed nothing: with nine annexes, at least nine different
        // disk states must have been seen.
        EXPECT_GE(outcomes.size(), FullSet().Zalaczniki.size());
        for (const SavedFiles& files : outcomes) {
            program.Restart();
            RestoreSavedFiles(program, files);
            boxes.Texts.clear();
            ASSERT_TRUE(OtworzZestaw(FullSet()));
            EXPECT_THAT(boxes.Texts, IsEmpty());
            // After a first save, an annex that never reached the disk is attached anew, and so changes the return.
            for (const auto& [key, lines] : (GetParam() ? OpenContents() : Contents()).asKeyValueRange())
                EXPECT_THAT(WithoutNotes(lines), AnyOf(WithoutNotes(oldContents[key]), WithoutNotes(newContents[key])));
        }
    }

    // Members are initialised in this order: the message log and the program must exist before
    // taxReturn opens the set.
    MessageLog boxes;
    RunningProgram program;
    TFormularz& taxReturn = OpenFilled(FullSet());
    SavedFiles oldFiles, newFiles;
    Contents oldContents, newContents;
    QList<SavedFiles> outcomes;
};

INSTANTIATE_TEST_SUITE_P(FullSet, InterruptedSave, testing::Bool(),
                         [](const auto& saved) { return saved.param ? "SavedBefore" : "NeverSaved"; });

} // namespace

TEST_P(InterruptedSave, UndisturbedItWritesEachFileOnceAndAllComesBack) {
    GoBack();
    QStringList written;
    {
        // Returning 0 lets the step go ahead, so the hook only watches. The folder is cut off the
        // path to match the relative paths that are the keys of newFiles.
        const FileHook watch([&](FileStep step, const QString& path) {
            if (step == FileStep::Write)
                written << path.mid(program.Path().size());
            return 0;
        });
        EXPECT_TRUE(ZapiszFormularzIZestaw(&taxReturn));
    }
    // The matcher counts repeats, so a file written twice fails as surely as one left out.
    EXPECT_THAT(written, testing::UnorderedElementsAreArray(newFiles.keys()));

    program.Restart();
    ASSERT_TRUE(OtworzZestaw(FullSet()));
    EXPECT_EQ(OpenContents(), newContents);
}

TEST_P(InterruptedSave, ItListsEachFolderOnceAndSyncsEachFileAndFolderOnce) {
    GoBack();
    QStringList listed, files, folders;
    {
        const FileHook watch([&](FileStep step, const QString& path) {
            const QString name = path.mid(program.Path().size());
            // Cleaning the path makes "a" and "a/" count as one folder, so a second listing under
            // the other spelling is noticed.
            if (step == FileStep::List)
                listed << QDir::cleanPath(name);
            else if (step == FileStep::Sync)
                files << name;
            else if (step == FileStep::SyncFolder)
                folders << QFileInfo(name).path();
            return 0;
        });
        EXPECT_TRUE(ZapiszFormularzIZestaw(&taxReturn));
    }
    const auto once = [](const QStringList& names) { return QSet(names.begin(), names.end()).size() == names.size(); };
    EXPECT_TRUE(once(listed)) << listed.join(", ").toStdString();
    EXPECT_THAT(files, testing::UnorderedElementsAreArray(newFiles.keys()));
    EXPECT_TRUE(once(folders)) << folders.join(", ").toStdString();
    EXPECT_EQ(folders.size(), 3) << folders.join(", ").toStdString();
}

TEST_P(InterruptedSave, AFailureAtAnyOperationIsReportedAndLeavesWholeFiles) {
    for (int operation = 0; !HasFailure(); ++operation) {
        SCOPED_TRACE(operation);
        GoBack();
        bool saved = false;
        // RunFailingAt answers false once the number lies beyond the last operation of the save,
        // which ends the loop.
        if (!RunFailingAt(operation, [&] { saved = ZapiszFormularzIZestaw(&taxReturn); }))
            break;
        ExpectEachFileOldOrNew();
        // A save may succeed in spite of the failed operation, but then all the new files must be
        // there.
        if (saved) {
            EXPECT_TRUE(Disk() == newFiles);
            continue;
        }
        ASSERT_EQ(boxes.Texts.size(), 1) << boxes.Texts.join("\n|").toStdString();
        // Why, in words, and what became of the forms: none reached the disk, or it names those that did.
        const QString& text = boxes.Texts[0];
        EXPECT_TRUE(text.endsWith("\nFormularze pozostały otwarte i nie zostały zapisane.") ||
                    (text.contains("\nZapisano: ") &&
                     text.endsWith("\nFormularze pozostały otwarte, aby można je było zapisać ponownie.")))
            << text.toStdString();
        EXPECT_TRUE(text.contains("\nBłąd wejścia-wyjścia: ")) << text.toStdString();
        EXPECT_TRUE(taxReturn.Dane().Zmieniony);

        EXPECT_TRUE(ZapiszFormularzIZestaw(&taxReturn));
        // This try starts from what the failed one left, without GoBack. Entries may then stand in
        // another order, so lines are compared and not bytes.
        for (const auto& [path, bytes] : Disk().asKeyValueRange())
            EXPECT_TRUE(Lines(bytes) == Lines(newFiles[path])) << "after another try: " << path.toStdString();
    }
    ExpectEveryOutcomeToOpen();
}

TEST_P(InterruptedSave, AKillAtAnyOperationLeavesWholeFiles) {
    GoBack();
    for (int operation = 0; RunKilledAt(operation, [&] { ZapiszFormularzIZestaw(&taxReturn); }); ++operation) {
        SCOPED_TRACE(operation);
        ExpectEachFileOldOrNew();
        RestoreSavedFiles(program, oldFiles);
    }
    // The last round ran to its end without a kill. RestoreSavedFiles removes only the names it
    // knows, so anything else the killed saves left was still there during this save.
    EXPECT_TRUE(Disk() == newFiles) << "what the killed saves left behind is in the way";
    ExpectEveryOutcomeToOpen();
}

// Else it would come back, or overwrite the saved return, after the person has closed the set without saving.
TEST_P(InterruptedSave, WhatDidNotReachTheDiskIsNotWrittenLater) {
    for (const QString& path : newFiles.keys()) {
        GoBack();
        {
            const FileHook fullDisk = FailEvery(FileStep::Write, ENOSPC, path);
            EXPECT_FALSE(ZapiszFormularzIZestaw(&taxReturn));
        }
        // The hook is gone by now, so a write still pending from the failed save would succeed
        // here and show up in the file.
        EXPECT_TRUE(ZapiszPlikiIni());
        EXPECT_TRUE(Disk().value(path) == oldFiles.value(path)) << path.toStdString();
    }
}

// What was saved comes back without a write, and from one reading of each file, whatever the cache of files holds.
TEST_P(InterruptedSave, OpeningTheSavedSetReadsEachFileOnceAndWritesNothing) {
    // There is no GoBack, so the files opened here are those that the constructor saved last.
    program.Restart();
    QStringList reads, writes;
    {
        const FileHook watch([&](FileStep step, const QString& path) {
            const QString file = path.mid(program.Path().size());
            // Anything but reading, opening and listing counts as a write, syncs included.
            if (step == FileStep::Read)
                reads << file;
            else if (step != FileStep::Open && step != FileStep::List)
                writes << file;
            return 0;
        });
        ASSERT_TRUE(OtworzZestaw(FullSet()));
    }
    EXPECT_EQ(reads.size(), QSet(reads.begin(), reads.end()).size()) << reads.join(", ").toStdString();
    EXPECT_THAT(writes, IsEmpty());
    EXPECT_EQ(OpenContents(), newContents);
}
