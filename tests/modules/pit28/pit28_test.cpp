/*
 * Opens PIT-28 in a running program, types into the return or its annexes and compares the values
 * and messages that follow. Annex looks a form up by alias in the return's set and dereferences
 * what it gets, so the alias must be one that Open was given.
 */
#include "tests/support/printers.h"
#include "tests/support/running_program.h"

#include <gtest/gtest.h>

// What a scenario cannot say about PIT-28 and its annexes.

namespace {

TFormularz& Annex(TFormularz& taxReturn, const QString& alias) {
    return *ZestawFormularza(&taxReturn)->Dokument(alias);
}

} // namespace

TEST(Pit28, WithoutTheOptionTheAuxiliaryPartIsFilledOnlyWhileThereIsSomethingToDeduct) {
    RunningProgram program;
    TFormularz& pit = program.Open("PIT28");
    TParamFormul& options = pit.DajParamFormul();
    options.SetParametry(options.Parametry() & ~TParametryFormul(pwWyswOblWPomCzesciach));
    const auto values = [&] { return QStringList{Value(pit, 73), Value(pit, 79), Value(pit, 82), Value(pit, 83)}; };

    Type(pit, 19, "10000");
    EXPECT_EQ(values(), QStringList({"", "", "", "300,00"}));
    Type(pit, 81, "20");
    // The 20 in 81 brings the whole part to life: 300 - 20 = 280. Without it only 83 holds the
    // 300.
    EXPECT_EQ(values(), QStringList({"300,00", "300,00", "280,00", "280,00"}));
    Type(pit, 81, "");
    EXPECT_EQ(values(), QStringList({"", "", "", "300,00"}));
}

TEST(Pit28, RevenueReachesTheReturnPastALockedTotal) {
    RunningProgram program;
    TFormularz& pit = program.Open("PIT28", {"PIT28A_1", "PIT28B_1"});
    // One field is locked in each annex, yet 36 must follow both: first 100, then 100 + 50 = 150.
    Annex(pit, "PIT28A_1").PolaZablokowane << IdPola(14);
    Annex(pit, "PIT28B_1").PolaZablokowane << IdPola(64);

    Type(Annex(pit, "PIT28A_1"), 9, "100");
    EXPECT_EQ(Value(pit, 36), "100,00");
    Type(Annex(pit, "PIT28B_1"), 28, "50");
    EXPECT_EQ(Value(pit, 36), "150,00");
}

TEST(Pit28, AnAnnexCountedWithoutRevenueIsReportedWhereTheRevenueBelongs) {
    RunningProgram program;
    TFormularz& pit = program.Open("PIT28");
    Type(pit, 95, "1");
    pit.SprawdzPrzedWydrukiem();

    const auto message = std::ranges::find_if(
        pit.Komunikaty, [](const TRBledu& entry) { return entry.Tekst.startsWith("W poz.95 wpisano"); });
    ASSERT_NE(message, pit.Komunikaty.end());
    // The text speaks of 95, but the entry points to 19, where the revenue is to be typed.
    EXPECT_EQ(message->Pole.Pole, 19);
}
