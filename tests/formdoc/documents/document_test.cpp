/*
 * Checks form documents while they are open: how long their module stays loaded, how fields are
 * found and walked, how values are calculated, exported and read back. The Document tests work in
 * the folder of FixtureProgram. The display settings and the saved return use a RunningProgram
 * with the form PIT37 instead, and go through its ini file and a restart. The message list is
 * tested on its own.
 */
#include "fixture_program.h"

#include "arvlib/core/ini_file.h"
#include "formdoc/dokument/tekst_wartosci.h"
#include "formdoc/program/dane_globalne.h"
#include "formdoc/program/rejestr_modulow.h"
#include "formdoc/zestaw/zapis_zestawu.h"
#include "platform/library.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Document = FixtureProgram;

// Follows step until it yields a key with Pole 0, so start itself is not in the result. A step
// that ran in a circle would never end the loop.
QStringList Walk(const TCustomFormul& document, int start, const auto& step) {
    QStringList names;
    for (TNrPola key = step(IdPola(start)); key.Pole != 0; key = step(key))
        names << document.NazwaPola(key);
    return names;
}

TEST_F(Document, HoldsItsModuleForAsLongAsItIsUsed) {
    TFormularz* first = OtworzFormularz("f_older", "");
    TFormularz* second = OtworzFormularz("F_OLDER", "");
    // While the document is marked as used, releasing it is refused and its module stays loaded;
    // the names differ only in case and lead to the same module.
    UzywajFormularza(second, true);
    EXPECT_TRUE(ZwolnijFormularz(first));
    EXPECT_FALSE(ZwolnijFormularz(second));
    EXPECT_EQ(NowyNumerFormularza("F_OLDER"), 3);
    EXPECT_TRUE(platform::IsLibraryLoaded(folder.Path("older.F_I")));

    UzywajFormularza(second, false);
    EXPECT_TRUE(ZwolnijFormularz(second));
    EXPECT_FALSE(JestFormularz(second));
    EXPECT_FALSE(platform::IsLibraryLoaded(folder.Path("older.F_I")));
}

TEST_F(Document, IsNotMadeWithoutItsModule) {
    folder.Write("annex.F_I", "no library");
    folder.Write("elsewhere/older.F_I", folder.Read("older.F_I"));
    // The copy is a complete module, but the register now leads to a subfolder, and the document
    // is refused as if the module were missing.
    std::ranges::find(RejestrModulow().ModulyFormularzy, "F_OLDER", &trNazw::Nazwa)->Plik = "elsewhere/older.F_I";

    EXPECT_EQ(OtworzFormularz("F_NONE", "", true), nullptr);
    EXPECT_EQ(OtworzFormularz("F_OLDER", ""), nullptr);
    EXPECT_EQ(OtworzFormularz("F_ANNEX", "", true), nullptr);
    // F_NONE is refused without a message; the other two leave one each, in the order of the
    // calls.
    EXPECT_THAT(boxes.Texts, ElementsAre("Brak modułu formularza: F_OLDER !",
                                         "Błąd nr.20 załadowania modułu formularza: F_ANNEX !"));
    EXPECT_THAT(ListaFormularzy(), IsEmpty());
}

TEST_F(Document, KnowsItsFieldsByNameAndTheirHelp) {
    const TFormularz& form = Open();
    EXPECT_EQ(form.IdPolaZNazwy("2A", false), IdPola(11));
    EXPECT_EQ(form.IdPolaZNazwy("5b", false), IdPola(21));
    EXPECT_EQ(form.IdPolaZNazwy("77", false), IdPola(0));
    EXPECT_THAT(form.DajOpisPola(20), ElementsAre("first", "second"));

    EXPECT_EQ(form.TematPomocyPola(2), "help.HTM#RANGE");
    EXPECT_EQ(form.TematPomocyPola(10, 2), "BOX.HTM#2");
    EXPECT_EQ(form.TematPomocyPola(10, 1), "help.HTM#TOP");
}

TEST_F(Document, TheEditorMovesThroughSubFieldsBoxesAndSheets) {
    const TFormularz& form = Open();
    const auto walk = [&](int start, auto step, bool skipCalculated) {
        return Walk(form, start, [&](TNrPola key) { return (form.*step)(key, skipCalculated); }).join(' ');
    };
    // Sub-fields 5a and 5b are visited before 5, and backwards after it. Field 2A turns up in
    // neither direction. With calculated fields skipped, 3, 5 and 7 to 9 drop out.
    EXPECT_EQ(walk(3, &TCustomFormul::NastepnePole, false), "4 5a 5b 5 6 7 8 9 10");
    EXPECT_EQ(walk(7, &TCustomFormul::PoprzedniePole, false), "6 5 5b 5a 4 3 2 1");
    EXPECT_EQ(walk(0, &TCustomFormul::NastepnePole, true), "1 2 4 5a 5b 6 10");

    EXPECT_EQ(form.NastepnaKratka(IdPola(10), 1), 2);
    EXPECT_EQ(form.NastepnaKratka(IdPola(10), 2), 0);
    EXPECT_EQ(form.PoprzedniaKratka(IdPola(10), 2), 1);
    EXPECT_EQ(form.NastepnaKratka(IdPola(4), 0), 0);

    const TFormularz& sheets = *OtworzFormularz("F_OLDER", "");
    // After the last field of the basic sheet the walk goes on into sheet 1, whose fields carry
    // the prefix [1].
    EXPECT_THAT(Walk(sheets, 1, [&](TNrPola key) { return sheets.NastepnePole(key, false); }),
                ElementsAre("2", "[1]1", "[1]2"));
    EXPECT_EQ(sheets.DajPolozeniePola(IdPola(1, 1)).Strona, 3);
}

TEST_F(Document, AnOlderModuleCalculatesEachSheetUpToItsLastField) {
    TFormularz& form = *OtworzFormularz("F_OLDER", "");
    form.ObliczPrzyOtwarciu();
    ZatwierdzTekst(form, IdPola(1, 0), "10");
    ZatwierdzTekst(form, IdPola(1, 1), "3+4");

    // Field 2 is twice field 1 of the same sheet: 10 gives 20, while 3+4 is first worked out to 7
    // and gives 14.
    EXPECT_EQ(form.DajWartosc(IdPola(2, 0)), "20");
    EXPECT_EQ(form.DajWartosc(IdPola(2, 1)), "14");
    // The literal is in parts because \15 and \12 would each be read as a single octal escape.
    EXPECT_EQ(Value(form, 3), QString("\1") + "5\1" + "2+3"); // such a module knows no formulas
    EXPECT_EQ(Value(form, 5), "");
    EXPECT_EQ(form.MaxPole, 4);
}

TEST_F(Document, ItsTextExportIsInNaturalOrderAndComesBackWhole) {
    TFormularz& form = Open();
    Type(form, 1, "two\r\nlines");
    Type(form, 21, "30");
    const QStringList lines = DajTekstWartosci(form, {.WszystkiePola = true, .ZKopiami = true});
    // A line break becomes the two characters ˙ţ, so a value stays on one line. Unlike in the
    // editor's walk, 5a and 5b follow 5. The 30 typed into 5b, key 21, reaches 5, 7 and 8.
    EXPECT_EQ(lines.join(' '),
              "pTWIN= pTWIN= p1=two˙ţlines p2= p2A= p3=1 p4= p5=30 p5a= p5b=30 p6= p7=30 p8=30 p9= p10=");

    TFormularz& copy = *OtworzFormularz("F_PIT28", "");
    // None of the five added lines may change the copy. The number 65536 would turn into 0 if it
    // were cut to 16 bits.
    WczytajTekstWartosci(copy, lines + QStringList{"punknown=1", "p0=1", "c1p4=1", "c65536p4=1", "nonsense"});
    EXPECT_EQ(DajTekstWartosci(copy), DajTekstWartosci(form));
    EXPECT_EQ(Value(copy, 0), Value(form, 0));
}

TEST(DisplaySettings, SurviveARestartAndLeaveNoKeyForADefaultColour) {
    RunningProgram program;
    TParamFormul* settings = &program.Open("PIT37").DajParamFormul();
    settings->CzasDlaLupy = 750;
    settings->SetParametry(pwodstepyMiedzyTys);
    settings->UstawKolor(2, tListaKolorow::Biezace, QColor(1, 2, 3));
    settings->Zapisz();
    program.Restart();

    TFormularz& form = program.Open("PIT37");
    settings = &form.DajParamFormul();
    EXPECT_EQ(settings->CzasDlaLupy, 750);
    EXPECT_EQ(settings->DajKolor(2, tListaKolorow::Biezace), QColor(1, 2, 3));
    Type(form, 44, "1234,5");
    EXPECT_EQ(Value(form, 46), "1 234,50");
    EXPECT_THAT(DajTekstWartosci(form, {.KwotyZKropka = true}), testing::Contains("p46=1234.50"));

    TIniFile ini(PlikIniProgramu());
    // Red is the lowest byte, so QColor(1, 2, 3) is stored as 0x030201.
    EXPECT_EQ(ini.ReadInteger("parametry", "k2_PIT37"), 0x030201);
    // Choosing the module's own colour removes the key instead of storing the value, so the read
    // falls back to "none".
    settings->UstawKolor(2, tListaKolorow::Biezace, settings->DajKolor(2, tListaKolorow::Modulu));
    settings->Zapisz();
    EXPECT_EQ(ini.ReadString("parametry", "k2_PIT37", "none"), "none");
}

TEST(SavedReturn, OpensWithTheTaxScaleOfToday) {
    RunningProgram program;
    const auto scale = [](const QString& reduction) {
        TIniFile ini(PlikIniProgramu());
        ini.WriteString("strukPodDoch", "proc_1_2000", "19");
        ini.WriteString("strukPodDoch", "doKwoty_1_2000", "32736");
        ini.WriteString("strukPodDoch", "kwota_1_2000", reduction);
        ASSERT_TRUE(ini.UpdateFile());
    };
    scale("-436.20");
    TFormularz* form = &program.Open("PIT37");
    Tick(*form, 6, 1);
    Type(*form, 44, "10000");
    // 19 % of 10 000 less 436,20
    ASSERT_EQ(Value(*form, 109), "1463,80");
    ASSERT_TRUE(ZapiszFormularzIZestaw(form));

    // The saved return must take up the new reduction when it opens: 1900 - 493.32 = 1406.68, not
    // the 1463.80 it was saved with.
    scale("-493.32");
    program.Restart();
    form = &program.Open("PIT37");
    // 19 % of 10 000 less 493,32
    EXPECT_EQ(Value(*form, 109), "1406,68");
    EXPECT_FALSE(Messages(*form).join('\n').contains("niezgodna"));
}

TEST(MessageList, KeepsEachMessageOnceAndCountsInformationOnlyOnRequest) {
    TListaBledow list;
    list.DopiszBlad("text", IdPola(1), tRodzajKomunikatu::Zwykly);
    list.DopiszBlad("text", IdPola(1), tRodzajKomunikatu::Zwykly);
    list.DopiszBlad("text", IdPola(1), tRodzajKomunikatu::Informacja);
    // The exact repeat is dropped, but the same text and field with another kind is a second
    // message.
    EXPECT_EQ(IleKomunikatow(list), 2);
    DaneGlobalne().InfoWBledach = false;
    EXPECT_EQ(IleKomunikatow(list), 1);
}

} // namespace
