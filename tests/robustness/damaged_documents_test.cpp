// Damage to what becomes the contents of documents.

#include "damage.h"
#include "sample_sets.h"

#include "formdoc/dokument/tekst_wartosci.h"
#include "formdoc/schowek/schowek.h"
#include "formdoc/zestaw/zapis_zestawu.h"
#include "formwin/widok/obraz_strony.h"
#include "platform/code_page.h"
#include "tests/support/message_log.h"
#include "tests/support/printers.h"
#include "tests/support/running_program.h"

#include <QWidget>
#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

/// Between them they hold every form; the last member of each is the one under attack.
const tWyborZestawu smallSets[] = {
    {1, "PIT36"},
    {1, "PIT37"},
    {1, "PIT28"},
    {1, "PIT37", {"PITO"}},
    {1, "PIT37", {"PITD"}},
    {1, "PIT37", {"NIP3"}},
    {1, "PIT37", {"BPW"}},
    {1, "PIT36", {"PITC"}},
    {1, "PIT36", {"PITM"}},
    {1, "PIT36", {"NIP1"}},
    {1, "PIT28", {"PIT28A_1"}},
    {1, "PIT28", {"PIT28B_1"}},
};

// Pages count from 1: with three pages the draw is 0 to 2 and the page 1 to 3.
void PaintAPage(TCustomFormul& document, Dice& dice) {
    constexpr qreal thumbnail = 0.1;
    const int page = 1 + dice.Below(document.Modul().IloscStron());
    TObrazStrony().Daj(document, page, {document.Modul().ZasiegStrony(page), thumbnail}, QWidget());
}

// The return must belong to a set with at least one member, as both are used unchecked.
TFormularz& LastMember(const TFormularz& taxReturn) {
    return *ZestawFormularza(&taxReturn)->DokumentyZestawu().last();
}

// Save puts a sound set on disk and keeps its bytes; UseDamaged restores a copy of them with one
// file damaged, so a round does not build on what the previous one saved. Both end by closing the
// documents, before the files beneath them are replaced again.
class DamagedDocuments : public testing::Test {
protected:
    struct SavedSet {
        tWyborZestawu Choice;
        SavedFiles Files;
        QString LastBase;
    };

    SavedSet Save(const tWyborZestawu& choice) {
        RestoreSavedFiles(program, {});
        TFormularz& taxReturn = OpenFilled(choice);
        Annotate(taxReturn, QString("długa notatka\r\n").repeated(20));
        EXPECT_TRUE(ZapiszFormularzIZestaw(&taxReturn));
        // Built while the documents are open, as the name comes from a member that is released
        // below.
        SavedSet set{choice, ReadSavedFiles(program), LastMember(taxReturn).NazwaFormularza + ".fri"};
        // Else most of a round would go on loading modules and laying out their pages.
        for (const TFormularz* member : ListaFormularzy())
            modules_.emplace_back(program.Path(member->DajParamFormul().NazwaZbioruDLL));
        ZwolnijZestawyIFormularze();
        return set;
    }

    /// Damages one file of that name; then opens the set, works on it and saves it.
    void UseDamaged(const SavedSet& set, const QString& file, Dice& dice) {
        SavedFiles files = set.Files;
        // The name is matched as part of a key, so several files may fit and one is drawn; at
        // least one must fit. The reference points into the local copy, and the set stays intact
        // for later rounds.
        QByteArray& bytes = files[dice.OneOf(files.keys().filter(file))];
        bytes = DamageText(bytes, dice);
        RestoreSavedFiles(program, files);
        // Cleared just before opening, so that the check for a message counts none from an earlier
        // round.
        boxes.Texts.clear();

        // Two outcomes pass: the set opens with its main return and its last member can be
        // painted, calculated, checked and saved, or it stays shut and a message appears. The
        // calculated values are not compared with anything.
        if (const TZestawFormul* opened = OtworzZestaw(set.Choice)) {
            ASSERT_TRUE(opened->Glowny());
            TFormularz& member = LastMember(*opened->Glowny());
            PaintAPage(member, dice);
            member.ObliczCaly();
            member.SprawdzPrzedWydrukiem();
            EXPECT_TRUE(ZapiszFormularzIZestaw(&member));
        } else {
            EXPECT_THAT(boxes.Texts, testing::Not(IsEmpty())) << "the set stayed shut without a word";
        }
        ZwolnijZestawyIFormularze();
    }

    MessageLog boxes;
    RunningProgram program;

private:
    // Declared last and so destroyed first, before the program and the message log.
    std::vector<platform::Library> modules_;
};

} // namespace

TEST_F(DamagedDocuments, Bases) {
    QList<SavedSet> sets;
    for (const tWyborZestawu& choice : smallSets)
        sets << Save(choice);
    ForEachSeed(24, [&](Dice& dice) {
        const SavedSet set = dice.OneOf(sets);
        // About one round in ten damages one of the two files named here, the others the base of
        // the set's last member.
        UseDamaged(set, dice.OneIn(10) ? dice.OneOf({"daneform.fri", "notatki.dta"}) : set.LastBase, dice);
    });
}

TEST_F(DamagedDocuments, SetFile) {
    const SavedSet set = Save({1, "PIT28", {"PIT28A_1", "PIT28A_2", "PIT28B_1"}});
    ForEachSeed(20, [&](Dice& dice) { UseDamaged(set, "ZestForm.dta", dice); });
}

TEST_F(DamagedDocuments, SetFilesThatOnceLostTheReturn) {
    const SavedSet set = Save({1, "PIT28", {"PIT28A_1"}});
    // Opened from the files that Save left on disk, before any is changed, to have the sound
    // contents for comparison.
    const Contents saved = ContentsOf(*OtworzZestaw(set.Choice));
    // The first text lists the annex but not the return; the second gives the annex the form of
    // the return. Either way the contents must come back equal to the saved ones.
    for (const char* members : {"PIT282000_z1_PIT28A_1=F_PIT28A\r\n!alias_PIT282000_z1_PIT28A_1=PIT28A_1\r\n",
                                "PIT282000_z1=F_PIT28\r\nPIT282000_z1_PIT28A_1=F_PIT28\r\n"}) {
        SCOPED_TRACE(members);
        ZwolnijZestawyIFormularze();
        SavedFiles files = set.Files;
        files[files.keys().filter("ZestForm.dta").first()] = QByteArray("[zestaw_PIT282000_z1]\r\n") + members;
        RestoreSavedFiles(program, files);

        const TZestawFormul* opened = OtworzZestaw(set.Choice);
        ASSERT_TRUE(opened && opened->Glowny());
        EXPECT_EQ(ContentsOf(*opened), saved);
    }
}

TEST_F(DamagedDocuments, SetFilesAndBasesThatOnceCostAMember) {
    const SavedSet set = Save({1, "PIT37", {"PITO"}});
    const Contents saved = ContentsOf(*OtworzZestaw(set.Choice));
    const QString setFile = set.Files.keys().filter("ZestForm.dta").first();
    const QString base = set.Files.keys().filter("F_PIT37.fri").first();
    // Returns a copy of the sound files with one text replaced. A text that is not found fails the
    // test, since the set would then be opened undamaged and the case would prove nothing.
    const auto edited = [&](const QString& file, const char* from, const char* to) {
        SavedFiles files = set.Files;
        EXPECT_TRUE(files[file].contains(from)) << from;
        files[file].replace(from, to);
        return files;
    };
    SavedFiles olderBase = set.Files;
    // Adds a second base beside the true one, with a 9 before each value: "a=12" becomes "a=912".
    // Contents equal to the saved ones then show that its values were not used.
    olderBase[QString(base).replace("F_PIT37.fri", "F_PIT37_.fri")] = QByteArray(olderBase[base]).replace("=", "=9");
    for (const SavedFiles& files : {edited(setFile, "!rok_PIT372000_z1_PITO=2000", "!rok_PIT372000_z1_PITO=1999"),
                                    edited(setFile, "PIT372000_z1=F_PIT37", "PIT372000_z1=F_PIT36"), olderBase}) {
        // The first pass opens the damaged files and saves; the second opens what that save wrote,
        // so a recovery that did not reach the disk would show.
        for (int save = 0; save < 2; ++save) {
            ZwolnijZestawyIFormularze();
            RestoreSavedFiles(program, save == 0 ? files : ReadSavedFiles(program));
            const TZestawFormul* opened = OtworzZestaw(set.Choice);
            ASSERT_TRUE(opened && opened->Glowny());
            EXPECT_EQ(ContentsOf(*opened), saved);
            EXPECT_TRUE(ZapiszFormularzIZestaw(opened->Glowny()));
        }
    }
}

TEST_F(DamagedDocuments, ClipboardText) {
    QMap<QString, QStringList> copies; ///< by the form
    for (const tWyborZestawu& choice : smallSets) {
        const TFormularz& filled = LastMember(OpenFilled(choice));
        for (const bool numbered : {true, false})
            copies[filled.NazwaFormularza] << KopiujPola(filled, ZakresCalegoFormularza(filled), numbered);
        ZwolnijZestawyIFormularze();
    }
    for (const QString& form : copies.keys())
        OtworzFormularz(form, "schowek");

    ForEachSeed(40, [&](Dice& dice) {
        TFormularz* document = dice.OneOf(ListaFormularzy());
        const QByteArray bytes = DamageText(platform::ToCp1250(dice.OneOf(copies[document->NazwaFormularza])), dice);
        // The documents stay open through all rounds, so values pasted earlier are cleared before
        // the next text.
        document->WyczyscWartosci();
        boxes.WillAnswer(dice.OneOf({platform::Answer::Yes, platform::Answer::No}));
        // Read as UTF-8, it also holds characters that the code page lacks.
        const QString text = dice.OneIn(4) ? QString::fromUtf8(bytes) : platform::FromCp1250(bytes);
        WklejPola(*document, ZakresCalegoFormularza(*document), LinieSchowka(text));
        PaintAPage(*document, dice);
    });
}

TEST_F(DamagedDocuments, Formulas) {
    constexpr int revenue = 44;
    const char* const formulas[] = {"1 234,56+2*(300-45,5)/7",
                                    "12*(1500+250,75)-INT(19*100/3)",
                                    "-(2+3)*-4--1",
                                    "INT001(52000*19/100)+INT01(0,05)",
                                    "((((1+2)*3)-4)/5)",
                                    "SQRT(SQR(2))*EXP(88)/LN(10)+TAN(1)"};
    TFormularz& taxReturn = program.Open("PIT37");
    ForEachSeed(300, [&](Dice& dice) {
        taxReturn.WyczyscWartosci();
        boxes.Texts.clear();
        // A formula has no line break, so DamageText draws at most one wrong value. It has no
        // equals sign either and counts as all value: until another blow adds one,
        // WithAwkwardValue replaces it whole and WithOtherValue leaves it as it was.
        const QString formula = platform::FromCp1250(DamageText(dice.OneOf(formulas), dice));
        // Unless the person agrees to correct it, even a faulty text is stored and calculated with.
        if (dice.OneIn(20))
            Type(taxReturn, revenue, formula);
        else
            ZatwierdzTekst(taxReturn, IdPola(revenue), formula, {.Cichy = true});
    });
}
