/*
 * Checks notes attached to fields, which have one of three scopes: the document, the taxpayer, or
 * everyone who uses the form. A note is set on an open document and reaches the files when its set
 * is saved; the two wider scopes have files of their own, with a section for each form. The tests
 * look at those files directly, and at what other documents of the same form show afterwards.
 */
#include "arvlib/core/ini_file.h"
#include "fixture_program.h"
#include "formdoc/zestaw/zapis_zestawu.h"
#include "tests/support/file_faults.h"

using enum tZakresNotatki;
using testing::IsEmpty;

namespace {

constexpr char sharedFile[] = "danewsp.obs/notatki.dta";
constexpr char taxpayersFile[] = "DANE0001.OBS/notatki.dta";

class Notes : public FixtureProgram {
protected:
    /// Another document of the return's form.
    static TFormularz& Other(int taxpayer = podatnikDomyslny) {
        // The key "other" is never saved here, so whatever notes this document shows come from the
        // wider scopes.
        return *WczytajFormularz("F_PIT28", "other", taxpayer, rokPodatkowy);
    }

    QStringList SharedLines() const { return TIniFile(folder.Path(sharedFile)).ReadSectionValues("F_PIT28"); }
};

TEST_F(Notes, SurviveARestartAndReachThoseInTheirScope) {
    // The line break falls across the first two pieces.
    const QString text = QString(239, u'ż') + "\r\n = " + QString(256, ' ');
    TFormularz& first = Open();
    first.UstawNotatke("0", {text, Dokument});
    first.UstawNotatke("5a", {"mine\r\nonly", Podatnik});
    first.UstawNotatke("2", {text, Wszystkie});
    ASSERT_TRUE(ZapiszFormularzIZestaw(&first));
    Restart();

    const TFormularz& again = Open({"A"});
    EXPECT_EQ(again.DajNotatke("0"), (tNotatka{text, Dokument}));
    // The note was set on "5a"; the field name is found without regard to case.
    EXPECT_EQ(again.DajNotatke("5A"), (tNotatka{"mine\r\nonly", Podatnik}));
    EXPECT_EQ(again.DajNotatke("2"), (tNotatka{text, Wszystkie}));
    // The annex is of another form, and a note for everyone still belongs to one form only.
    EXPECT_FALSE(Annex("A").MaNotatke("2"));

    const TFormularz& neverSaved = Other();
    EXPECT_FALSE(neverSaved.MaNotatke("0"));
    EXPECT_TRUE(neverSaved.MaNotatke("5a") && neverSaved.MaNotatke("2"));
    const TFormularz& stranger = Other(podatnikPrzykladowy);
    EXPECT_FALSE(stranger.MaNotatke("5a"));
    EXPECT_TRUE(stranger.MaNotatke("2"));
}

TEST_F(Notes, LeaveNothingBehindInTheFile) {
    TFormularz& form = Open();
    const auto linesAfter = [&](const tNotatka& note) {
        form.UstawNotatke("4", note);
        EXPECT_TRUE(ZapiszFormularzIZestaw(&form));
        return SharedLines();
    };
    const QString piece(240, 'x');
    // A long note is cut into numbered pieces of 240 characters: 500 = 240 + 240 + 20.
    EXPECT_EQ(linesAfter({QString(500, 'x'), Wszystkie}),
              (QStringList{"p4/0001=" + piece, "p4/0002=" + piece, "p4/0003=" + piece.left(20)}));
    // A note that fits in one piece has a plain key, and the numbered keys of the longer text must
    // go. Narrowing the scope to the document then takes the note out of the shared file
    // altogether.
    EXPECT_EQ(linesAfter({"a\r\nb", Wszystkie}), QStringList{"p4=a˙ţb"});
    EXPECT_THAT(linesAfter({"now my own", Dokument}), IsEmpty());
}

TEST_F(Notes, ASaveErasesNoNoteThatTheDocumentDidNotShow) {
    // Field 3 has a note in both files and the document shows "common", so "hidden" is never seen
    // but has to outlive the save.
    folder.Write(taxpayersFile, "[F_PIT28]\r\np3=hidden\r\n");
    folder.Write(sharedFile, "[F_PIT28]\r\np3=common\r\n");
    TFormularz& form = Open();
    form.UstawNotatke("1", {"own", Dokument});
    TFormularz& other = Other();
    other.UstawNotatke("1", {"one", Wszystkie});
    other.UstawNotatke("2", {"two", Wszystkie});
    ASSERT_TRUE(ZapiszFormularzIZestaw(&other));
    // The document's own note on field 1 covers "one", which the other document has saved
    // meanwhile; this save must add p4 without erasing p1 or p2.
    form.UstawNotatke("4", {"four", Wszystkie});
    ASSERT_TRUE(ZapiszFormularzIZestaw(&form));
    Restart();

    EXPECT_THAT(SharedLines(), testing::UnorderedElementsAre("p1=one", "p2=two", "p3=common", "p4=four"));
    EXPECT_TRUE(folder.Read(taxpayersFile).contains("p3=hidden"));
    const TFormularz& again = Open();
    EXPECT_EQ(again.DajNotatke("1").Tekst, "own");
    EXPECT_EQ(again.DajNotatke("3").Tekst, "common");
}

TEST_F(Notes, ChangesAreHandedToOpenDocuments) {
    folder.Write(sharedFile, "[F_PIT28]\r\np3=old\r\n");
    TFormularz& form = Open();
    const TFormularz& other = Other();
    const TFormularz& stranger = Other(podatnikPrzykladowy);
    form.UstawNotatke("1", {"own", Dokument});
    form.UstawNotatke("2", {"mine", Podatnik});
    // An empty note deletes the shared one, also in the documents that already show it.
    form.UstawNotatke("3", {});
    form.UstawNotatke("4", {"common", Wszystkie});
    form.RozeslijNotatkiWspolne();

    const auto texts = [](const TFormularz& document) {
        QStringList all;
        for (const char* field : {"1", "2", "3", "4"})
            all << document.DajNotatke(field).Tekst;
        return all.join('|');
    };
    EXPECT_EQ(texts(other), "|mine||common");
    EXPECT_EQ(texts(stranger), "|||common");
}

TEST_F(Notes, AFailedWriteFailsTheSaveAndIsMadeGoodByTheNext) {
    TFormularz& form = Open();
    form.UstawNotatke("4", {"common", Wszystkie});
    {
        // The hook works only within this block, so the second save below meets no error.
        const FileHook full = FailEvery(platform::FileStep::Rename, ENOSPC, "notatki.dta");
        EXPECT_FALSE(ZapiszFormularzIZestaw(&form));
    }
    ASSERT_EQ(boxes.Texts.size(), 1);
    EXPECT_TRUE(boxes.Texts[0].contains("notatki.dta\nBrak miejsca na dysku.")) << boxes.Texts[0].toStdString();
    EXPECT_TRUE(form.Dane().Zmieniony);

    EXPECT_TRUE(ZapiszFormularzIZestaw(&form));
    EXPECT_TRUE(folder.Read(sharedFile).contains("p4=common"));
}

} // namespace
