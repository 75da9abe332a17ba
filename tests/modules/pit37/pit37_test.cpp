/*
 * Asks the PIT-37 module directly for its tables, values and messages, with fake documents in
 * place of the return and its annexes. A test puts an annex into the return's Members under an
 * alias, fills in values by field number, and calculates one field at a time; Messages then tells
 * what the rules reported. The tax scale is the exception: it comes from the program's ini file,
 * so that test runs the whole program.
 */
#include "arvlib/core/ini_file.h"
#include "contract/procedura_pola.h"
#include "formdoc/program/katalogi.h"
#include "tests/support/loaded_form.h"
#include "tests/support/message_log.h"
#include "tests/support/printers.h"
#include "tests/support/reach_back.h"
#include "tests/support/running_program.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

// What PIT-37 does alone is in the scenarios. Here its annexes are plain values, so that they can hold anything.

namespace {

using enum tKodModulu;
using testing::IsSupersetOf;

// The installed program is declared before the form, which is loaded from its folder, and
// therefore outlives it. PIT/O is attached for every test; the other document stays outside the
// set until a test gives it an alias.
class Pit37 : public testing::Test {
protected:
    Pit37() { taxReturn.Members["PITO"] = &pitO; }

    const InstalledProgram program;
    const LoadedForm form{program.Path("F_PIT37.F_I")};
    FakeDocument taxReturn;
    FakeDocument pitO;
    FakeDocument other;
};

} // namespace

TEST_F(Pit37, TellsTheProgramAboutItself) {
    taxReturn.Values.insert({{5, "2000"}, {12, "Nowak"}, {13, "Jan"}, {25, "Anna"}});
    EXPECT_EQ(form.Text(NumerInterfejsu), "257");
    EXPECT_EQ(form.Ask(Rok, taxReturn.Handle()), 2000);
    EXPECT_EQ(form.Ask(Rok, other.Handle()), 0);
    // No blank stands for the spouse's surname, and no year or comma for a name that nobody wrote.
    EXPECT_EQ(form.Lines(OpisDokumentu, taxReturn.Handle()), QStringList("PIT-37 - 2000, Nowak Jan Anna"));
    EXPECT_EQ(form.Lines(OpisDokumentu, other.Handle()), QStringList("PIT-37"));
    // The list counts from 0, so entry 104 is field 105. Its parts 305 and 306 come right after it
    // and before 106.
    EXPECT_EQ(form.Lines(KolejnoscObliczen).mid(104, 4), QStringList({"105", "305", "306", "106"}));
    EXPECT_EQ(form.Lines(MapaPomocy).size(), 41);
    EXPECT_EQ(
        form.Lines(AtrybutyPol).first(4),
        QStringList({"105=305", "o305=105a. Wydatki mieszkaniowe przypadające na podatnika.", "p305=0", "t305=105a"}));
    EXPECT_EQ(form.Lines(Aliasy).mid(6, 2), QStringList({"a_NIP1_MAL=F_NIP1", "opis_NIP1_MAL=NIP-1(2) małżonka"}));

    const QStringList dependencies = form.Lines(Zaleznosci);
    EXPECT_EQ(dependencies.size(), 92);
    EXPECT_THAT(dependencies, IsSupersetOf({"35=PITD.26", "104..123=PITD.56,59,60", "5..123=PITO.3", "26=PITO.9",
                                            "114..123=PITO.46,47", "1,38=NIP1.1", "23=NIP1.36", "26=NIP1_MAL.14",
                                            "15=NIP3.32", "2,38=NIP3_MAL.1", "35=NIP3_MAL.40"}));
}

TEST_F(Pit37, WarnsAboutTheLimitOfCostsAndOpensItsHelp) {
    // Field 44 has no function of its own and answers 0, while 72 below answers a name.
    EXPECT_EQ(form.Ask(ProceduraPola, ZeSlow(0, 44)), 0);
    // Static, so that the lambda can write to it without a capture and still convert to a plain
    // function pointer.
    static QString command;
    const auto record = [](tMetodaPolecen, quint16, const QString& text) noexcept -> std::intptr_t {
        command = text;
        return 0;
    };
    const MessageLog log;
    // Takes the way of the program: ask for the name, find the export, call it with a callback.
    // The log must already exist, because the warning is shown during this call.
    form.Library.Find<tProceduraPola>(form.Text(ProceduraPola, ZeSlow(0, 72)))({.Wywolaj = record, .Pole = 72});
    EXPECT_TRUE(log.Texts.value(0).startsWith("Przed wpisaniem kwoty kosztów"));
    EXPECT_EQ(command, "OPPF 72");
}

TEST_F(Pit37, TakesPersonalDataFromTheLastAnnexThatDiffers) {
    taxReturn.Members["NIP3"] = &other;
    taxReturn.Values[12] = other.Values[9] = "Nowak";
    pitO.Values.insert({{3, "1999"}, {4, "Kowalski"}});
    // NIP-3 repeats the Nowak of the return and so does not count; PIT/O differs and wins.
    EXPECT_EQ(form.Calculate(taxReturn, 12), "Kowalski");
    // NIP-3 now reads as empty. That differs too, and NIP-3 comes after PIT/O, so the empty value
    // wins.
    other.Values.erase(9);
    EXPECT_EQ(form.Calculate(taxReturn, 12), "");
    EXPECT_EQ(form.Calculate(taxReturn, 5), "1999");

    // In this state the annexes are not consulted, and the field keeps what it has.
    taxReturn.State = tStanDokumentu::Odczyt;
    EXPECT_EQ(form.Calculate(taxReturn, 12), std::nullopt);
}

TEST_F(Pit37, AnAnnexThatDoesNotFollowTheSpouseNeverEmptiesTheSpouse) {
    taxReturn.Members["PITD"] = &other;
    taxReturn.Values.insert({{6, "01"}, {24, "Nowakowa"}});
    // PIT/O holds nothing in 7 yet. An answer of "" here would erase Nowakowa from the return.
    EXPECT_EQ(form.Calculate(taxReturn, 24, 13), std::nullopt);
    pitO.Values[7] = "Kowalska";
    EXPECT_EQ(form.Calculate(taxReturn, 24, 24), "Kowalska") << "just typed into PIT/O";

    // PIT/O now agrees with the return, so the differing name from PIT/D is the one taken.
    taxReturn.Values[6] = "001";
    pitO.Values[7] = "Nowakowa";
    other.Values[15] = "Malinowska";
    EXPECT_EQ(form.Calculate(taxReturn, 24, 13), "Malinowska");
}

TEST_F(Pit37, CutsTheDeductionsOfPitOToIncomeAndTax) {
    taxReturn.Values.insert({{6, "001"}, {100, "300"}, {101, "900"}, {111, "1000"}, {112, "400"}});
    pitO.Values.insert({{27, "500"}, {28, "200"}, {46, "600"}, {47, "300"}});
    // 500 is cut to the 300 in field 100, while the 200 below fits into the 900 of field 101 and
    // stays whole.
    EXPECT_EQ(form.Calculate(taxReturn, 102), "300,00");
    EXPECT_EQ(form.Calculate(taxReturn, 103), "200,00");
    // 600 is left of the tax, shared 2 : 1.
    EXPECT_EQ(form.Calculate(taxReturn, 114), "400,00");
    EXPECT_EQ(form.Calculate(taxReturn, 115), "200,00");
    // Drops what the calculations reported, so that the list below comes from the two checks.
    form.Messages();

    form.Request(SprawdzObliczone, taxReturn, 102, 0, true);
    form.Request(SprawdzObliczone, taxReturn, 115, 0, true);
    EXPECT_THAT(
        form.Messages(),
        IsSupersetOf({"0 102 Nie wpisano przychodów podatnika a w PIT-O wpisano odliczenia od przychodów.",
                      "0 115 Nie wpisano przychodów małżonka a w PIT-O wpisano odliczenia od podatku.",
                      "3 102 Skorygowano kwotę odliczeń z zał.PIT-O podatnika do wysokości dochodu z poz.100.",
                      "3 115 Skorygowano kwotę odliczeń z PIT-O małżonka tak aby suma odliczeń z poz.114 i 115 nie "
                      "przekraczałakwoty podatku po odjęciu kwoty składek zdrowotnych."}));

    // 1000 - 1200 leaves less than nothing to deduct from.
    taxReturn.Values[112] = "1200";
    EXPECT_EQ(form.Calculate(taxReturn, 114), "") << "never a negative deduction";
}

TEST_F(Pit37, TakesTheTaxpayersPartOfPitDOrElseTheWhole) {
    taxReturn.Members["PITD"] = &other;
    other.Values.insert({{56, "900"}, {59, "300"}, {98, "80"}});
    // Field 59 holds the taxpayer's part, so the whole in 56 is passed over. For 117 there is no
    // part, and the whole in 98 is taken.
    EXPECT_EQ(form.Calculate(taxReturn, 104), "300,00");
    EXPECT_EQ(form.Calculate(taxReturn, 117), "80,00");
}

TEST_F(Pit37, CountsItsAnnexes) {
    // One document serves under three aliases, since the count depends on what is attached and not
    // on what it holds.
    taxReturn.Members.insert({{"NIP1", &other}, {"NIP3", &other}, {"NIP3_MAL", &other}});
    EXPECT_EQ(form.Calculate(taxReturn, 37), "1");
    EXPECT_EQ(form.Calculate(taxReturn, 38), "3");
    EXPECT_EQ(form.Messages(), QStringList("0 38 Do zestawu jednocześnie załączono NIP-1 podatnika i NIP-3 podatnika. "
                                           "Jeden z załączników należy odłączyć od zestawu."));

    // While PIT/O is being detached it reads as empty, and its deduction is still in the return.
    pitO.Values.clear();
    taxReturn.Values.insert({{37, "1"}, {102, "1500,00"}});
    // Field 0 begins a new run, in which the set is looked over afresh.
    form.Calculate(taxReturn, 0);
    EXPECT_EQ(form.Calculate(taxReturn, 37), "");
}

TEST_F(Pit37, ComposesTheAddressOnTwoLines) {
    taxReturn.Values.insert({{404, "Polska"}, {405, "Przykładów, Polna 1"}, {406, "00-000"}, {407, "Przykładów"}});
    // 404 and 405 share the first line with a comma between them, 406 and 407 the second. The
    // lines are parted by a carriage return and a line feed.
    EXPECT_EQ(form.Calculate(taxReturn, 124), "Polska , Przykładów, Polna 1\r\n00-000 Przykładów");
}

TEST(Pit37Scale, AnUnreadableValueOfTheYearGivesNoTaxAndSaysSo) {
    RunningProgram program;
    // The key ends in the year that is typed into field 5 below, so this broken value belongs to
    // the scale in use.
    TIniFile(PlikIniProgramu()).WriteString("strukPodDoch", "doKwoty_2_2000", "74,048");
    TFormularz& pit = program.Open("PIT37");
    Type(pit, 5, "2000");
    Tick(pit, 6, 1);
    Type(pit, 44, "10000");
    EXPECT_EQ(Value(pit, 109), "0,00");
    EXPECT_TRUE(Messages(pit).contains("Pusta lub niewłaściwa skala podatkowa !"));
}

// Once written by hand beside the rules, these now follow from what the rules read. The parts of 41 and 124 were
// named after every other edit; nothing but their parts can change them then.
TEST_F(Pit37, AnEditMakesDueEveryEarlierFieldThatReadsIt) {
    // 114 stands here for 115 because the two share one limit: a change of the spouse's deduction
    // can change the taxpayer's, which is calculated first.
    const ReachBack rows[] = {
        {{24, 42, 43, 71, 76, 79, 84, 89}, 6},
        {{6}, 2},
        {{104, 117}, 36},
        {{102, 103, 114, 115}, 37},
        {{401, 402, 403}, 41},
        {{404, 405, 406, 407}, 124},
        {{306}, 305},
        {{115}, 114},
    };
    for (const ReachBack& row : rows)
        EXPECT_TRUE(ReachesBack(form, row));

    // Only the rules that read the field: an edit of the income leaves the annexes' counts alone.
    EXPECT_EQ(form.ReachesBack(taxReturn, 46), (QList<std::pair<int, int>>()));
}
