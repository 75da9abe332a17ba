/*
 * Tests the two annexes F_PITO and F_PITD as loaded modules, through the entries they export. The
 * fixture installs a program and loads both forms from its folder; a test then asks an entry for
 * lines, a text or a calculated amount. Values reach the forms through the handle of a
 * FakeDocument, so they must be filled in before the question is asked.
 */
#include "contract/procedura_pola.h"
#include "tests/support/loaded_form.h"
#include "tests/support/message_log.h"
#include "tests/support/printers.h"
#include "tests/support/sandbox.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

// The amounts of PIT/O and PIT/D are in the scenarios. Here is what they tell the program and do without a return.

namespace {

using enum tKodModulu;
using testing::IsSupersetOf;

class Ulgi : public testing::Test {
protected:
    // Declared first, because both forms are loaded from its folder and must be gone before it is.
    const InstalledProgram program;
    const LoadedForm pitO{program.Path("F_PITO.F_I")};
    const LoadedForm pitD{program.Path("F_PITD.F_I")};
    FakeDocument annex;
};

} // namespace

TEST_F(Ulgi, FollowAllThreeReturns) {
    // The exact count shows a dependency added or lost; the lines below only pick out examples.
    EXPECT_EQ(pitO.Lines(Zaleznosci).size(), 30);
    EXPECT_THAT(pitO.Lines(Zaleznosci), IsSupersetOf({"3,33..47=F_PIT28.4", "6=F_PIT28.8", "9=F_PIT36.26",
                                                      "10,101,102,27=F_PIT36.90,134,138", "2,7,8,9,47=F_PIT37.6"}));
    EXPECT_EQ(pitD.Lines(Zaleznosci).size(), 67);
    EXPECT_THAT(pitD.Lines(Zaleznosci),
                IsSupersetOf({"5=F_PIT28.8", "6=F_PIT28.10", "26=F_PIT36.35", "2,15..26=F_PIT37.6"}));
}

TEST_F(Ulgi, NameACommonSurnameOnce) {
    // The surnames differ only in case, the Polish letter included, so the second is dropped and
    // the first spelling stays. In the other document they differ and both appear.
    annex.Values.insert({{4, "Żak"}, {5, "Jan"}, {7, "ŻAK"}, {8, "Anna"}});
    EXPECT_EQ(pitO.Lines(OpisDokumentu, annex.Handle()), QStringList("PIT/O Żak Jan Anna"));
    FakeDocument housing{{3, "Żak"}, {4, "Jan"}, {15, "Nowak"}, {16, "Anna"}};
    EXPECT_EQ(pitD.Lines(OpisDokumentu, housing.Handle()), QStringList("PIT/D - 2000 Żak Jan Nowak Anna"));
}

TEST_F(Ulgi, PitOListsItsSubFieldsBeforeTheirPositions) {
    // Keeps the lines that begin with a digit and drops those such as "t106=11c".
    const QStringList records = pitO.Lines(AtrybutyPol).filter(QRegularExpression("^\\d"));
    EXPECT_EQ(records.size(), 34);
    EXPECT_EQ(records.first(4), QStringList({"10=101", "10=102", "10=103", "10=10"}));
    EXPECT_EQ(records.last(3), QStringList({"45=145", "45=185", "45=45"}));
    EXPECT_THAT(pitO.Lines(AtrybutyPol), IsSupersetOf({"t106=11c", "t139=39a", "t184=44b"}));
}

TEST_F(Ulgi, PitOGivesTheCalculatorOnlyTheLimitsThatItKnows) {
    annex.Values[3] = "2000";
    EXPECT_EQ(pitO.Text(ProceduraPola, ZeSlow(annex.Handle(), 17)), "ObliczenieOdliczenRehabilitacyjnych 3 134 2010");
    annex.Values[3] = "2001";
    EXPECT_EQ(pitO.Text(ProceduraPola, ZeSlow(annex.Handle(), 16)), "ObliczenieOdliczenRehabilitacyjnych 3");
    // The first word of the text above is the name of a procedure that the module itself must
    // export.
    EXPECT_TRUE(pitO.Library.Find<tProceduraPola>("ObliczenieOdliczenRehabilitacyjnych"));
}

TEST_F(Ulgi, PitOExplainsItsSubFields) {
    // Not every field has an explanation; one without it answers 0.
    EXPECT_EQ(pitO.Ask(ProceduraPola, ZeSlow(0, 137)), 0);
    // Must exist before the procedures are called, as it collects the messages they show.
    const MessageLog log;
    for (const int field : {106, 185})
        pitO.Library.Find<tProceduraPola>(pitO.Text(ProceduraPola, ZeSlow(0, field)))({});
    EXPECT_TRUE(log.Texts.value(0).startsWith("Odliczenie darowizn bez limitu"));
    EXPECT_TRUE(log.Texts.value(1).startsWith("W tym polu należy wpisać pełną kwotę"));
}

TEST_F(Ulgi, PitOAloneLimitsNeitherDonationsNorAYearlessDeduction) {
    annex.Values.insert({{101, "5000"}, {102, "300"}, {38, "190"}, {139, "10000"}});
    // 5000 + 300 is passed on in full.
    EXPECT_EQ(pitO.Calculate(annex, 10), "5300,00");
    EXPECT_EQ(pitO.Calculate(annex, 39), "1900,00");
    EXPECT_EQ(pitO.Messages(), QStringList("1 3 Brak roku w poz.3 !"));
}

TEST_F(Ulgi, PitDAloneSplitsBothPartsAndProposesNothingForPit28) {
    annex.Values.insert({{54, "1000"}});
    EXPECT_EQ(pitD.Calculate(annex, 55), std::nullopt);
    annex.Values.insert({{55, "600"}, {56, "400"}, {58, "100"}, {59, "150"}});
    // 600 - 100 = 500 for one part, and 400 - 150 = 250 for the other.
    EXPECT_EQ(pitD.Calculate(annex, 57, 58), "500,00");
    EXPECT_EQ(pitD.Calculate(annex, 60, 59), "250,00");
}
