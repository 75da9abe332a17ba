/*
 * Loads single form modules from an installed program, without running that program, and checks
 * the tables they answer and a few of their calculations. Documents are plain sets of values, so a
 * rule sees exactly what the test puts there. The dependency tables tie a form's fields to fields
 * of other forms, and the ReachBack rows do the same within one form.
 */
#include "tests/support/loaded_form.h"
#include "tests/support/printers.h"
#include "tests/support/reach_back.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

// The rules of PIT-36, PIT/C and PIT/M are in the scenarios.

using enum tKodModulu;
using testing::IsSupersetOf;

TEST(Pit36, TellsTheProgramAboutItself) {
    const InstalledProgram program;
    const LoadedForm form{program.Path("F_PIT36.F_I")};
    EXPECT_EQ(form.Lines(MapaPomocy).size(), 66);
    EXPECT_EQ(form.Lines(Aliasy).size(), 22);
    // The table merely names the function that serves field 93, so the next check makes sure that
    // the library exports it under that name.
    EXPECT_EQ(form.Text(ProceduraPola, ZeSlow(0, 93)), "Komunikat1");
    EXPECT_NE(form.Library.Find<void()>("Komunikat1"), nullptr);

    const QStringList subFields = form.Lines(AtrybutyPol);
    // Four lines for each of 17 entries. The total catches a line lost or added, which the subset
    // below would let pass.
    EXPECT_EQ(subFields.size(), 17 * 4);
    EXPECT_THAT(subFields, IsSupersetOf({"55=255", "o255=55a. Emerytury-renty krajowe", "55=55", "t55=", "97=299",
                                         "t299=97c", "155=356", "t395=185b", "186=386", "t186=186"}));

    const QStringList dependencies = form.Lines(Zaleznosci);
    EXPECT_EQ(dependencies.size(), 114);
    // On the left stands a field or range of this form, on the right an alias and the fields read
    // there: "26=PITM_MAL.5" ties field 26 to field 5 of that annex.
    EXPECT_THAT(dependencies,
                IsSupersetOf({"14=PITC.4", "139..201=PITC_MAL.11", "192..201=PITD.98,101,102", "5..201=PITM_MAL.2",
                              "26=PITM_MAL.5", "190..201=PITO.46,47", "1,40=NIP3.1"}));
}

TEST(Pit36, ItsAnnexesFollowEitherReturn) {
    const InstalledProgram program;
    // The numbers on the left repeat, once for each return, so the whole list is compared in its
    // order.
    EXPECT_EQ(LoadedForm(program.Path("F_PITC.F_I")).Lines(Zaleznosci).join(' '),
              "1=F_PIT36.1,2 2=F_PIT36.12,24 3=F_PIT36.13,25 4=F_PIT36.14,26 "
              "1=F_PIT37.1,2 2=F_PIT37.12,24 3=F_PIT37.13,25 4=F_PIT37.14,26");
    EXPECT_EQ(LoadedForm(program.Path("F_PITM.F_I")).Lines(Zaleznosci).join(' '),
              "1=F_PIT36.1,2 2=F_PIT36.5 3=F_PIT36.12,24 4=F_PIT36.13,25 5=F_PIT36.14,26 "
              "1=F_PIT37.1,2 2=F_PIT37.5 3=F_PIT37.12,24 4=F_PIT37.13,25 5=F_PIT37.14,26");
}

TEST(Pit36, AnAnnexAloneKeepsItsDataAndAsksForTheYear) {
    const InstalledProgram program;
    const LoadedForm form{program.Path("F_PITM.F_I")};
    FakeDocument annex;
    annex.Values.insert({{3, "Nowak"}, {4, "Jan"}, {29, "100,00"}});
    // No value, unlike an empty one, leaves the field as it is; "" would wipe out the 3 that was
    // typed.
    EXPECT_EQ(form.Calculate(annex, 3), std::nullopt);
    EXPECT_EQ(form.Lines(OpisDokumentu, annex.Handle()), QStringList("PIT/M Nowak Jan"));
    // Run for its message, which reads as gravity, field and text: gravity 0, field 2.
    form.Calculate(annex, 2);
    EXPECT_EQ(form.Messages(), QStringList("0 2 Brak roku w poz.2."));
}

// Once written by hand beside the rules, these now follow from what the rules read. The parts of 44 and 202 were
// named after every other edit; nothing but their parts can change them then. The list also named 42 for 6, whose
// rule does not read it.
TEST(Pit36, AnEditMakesDueEveryEarlierFieldThatReadsIt) {
    const InstalledProgram program;
    const LoadedForm form{program.Path("F_PIT36.F_I")};
    // An edit of any field in the braces must make the field after them due again, though that one
    // comes earlier: typing into 401 recalculates 44.
    const ReachBack rows[] = {
        {{24, 45, 46, 47, 48, 49, 92, 97, 100, 105, 110, 115, 120, 125, 135}, 6},
        {{297, 298, 299}, 6, 97},
        {{6}, 2},
        {{138, 139}, 36},
        {{154, 192}, 37},
        {{134, 135, 136, 137}, 38},
        {{146, 147, 190, 191}, 39},
        {{157, 158, 159, 160, 161, 162}, 355},
        {{356}, 355},
        {{401, 402, 403}, 44},
        {{404, 405, 406, 407}, 202},
        {{191}, 190},
    };
    for (const ReachBack& row : rows)
        EXPECT_TRUE(ReachesBack(form, row));
    // 356 follows 355 in the order of calculation, and reads it.
    FakeDocument document;
    EXPECT_TRUE(form.ReachesBack(document, 356).contains(std::pair(355, 355)));
}

TEST(Pit36, DependsOnItsAnnexesWhereverItsRulesReadThem) {
    const InstalledProgram program;
    EXPECT_THAT(LoadedForm(program.Path("F_PIT36.F_I")).Lines(Zaleznosci),
                IsSupersetOf({"138..201=PITC.11", "139..201=PITC_MAL.11", "154..201=PITD.56,59,60",
                              "192..201=PITD.98,101,102", "134..201=PITM.29,30", "135..201=PITM_MAL.29,30",
                              "6..201=PITO.28,47", "146..201=PITO.27,28", "190..201=PITO.46,47"}));
    // The same annex fields serve PIT-37, but its ranges end at 123 instead of 201.
    EXPECT_THAT(LoadedForm(program.Path("F_PIT37.F_I")).Lines(Zaleznosci),
                IsSupersetOf({"104..123=PITD.56,59,60", "117..123=PITD.98,101,102", "6..123=PITO.28,47",
                              "102..123=PITO.27,28", "114..123=PITO.46,47"}));
}
