/*
 * Types into a payment slip through one coupon and reads the result through another. Field numbers
 * a hundred apart are the same place on different coupons, so filling 309 sets 9. The slip offered
 * at start is read from its document alone, without a window.
 */
#include "tests/formwin/support/form_window_test.h"

#include "formdoc/dokument/formularze.h"
#include "formdoc/zestaw/przelew_startowy.h"

#include <gmock/gmock.h>

namespace {

class Slip : public FormWindowTest {};

QString Shown(const TCustomFormul& slip, int field) {
    return slip.Dane().DajTekstPokazywany(IdPola(field));
}

TEST_F(Slip, TheOneOfferedAtStartIsFilledInButNotChanged) {
    const TFormularz* slip = UtworzPrzelewStartowy();
    ASSERT_NE(slip, nullptr);
    EXPECT_TRUE(Shown(*slip, 301).startsWith("PRZYKŁAD"));
    EXPECT_EQ(Shown(*slip, 306), "001");
    // A cash payment without an amount has no amount in words.
    EXPECT_EQ(Shown(*slip, 308), "");
    EXPECT_FALSE(slip->Dane().Zmieniony);
    EXPECT_TRUE(slip->Komunikaty.isEmpty());
    EXPECT_THAT(Messages.Texts, testing::IsEmpty());
}

TEST_F(Slip, AClickFindsTheLineUnderItsSmallPrintOnAnyCoupon) {
    const FormDriver slip = OpenForm("F_BPW2", "slip");
    // Sixty letters don't fit one line, so 318 shows thirty of them, while "Jan" leaves 118 empty.
    slip.Fill(9, QString(60, 'a'));
    ASSERT_EQ(Shown(slip.Document(), 318), QString(30, 'a'));

    slip.Fill(309, "Jan");
    EXPECT_EQ(slip.Value(9), "Jan");
    EXPECT_EQ(Shown(slip.Document(), 118), "");

    slip.Click(106, 2);
    slip.Fill(207, "5");
    EXPECT_EQ(Shown(slip.Document(), 8), "  pie*zł*zer*zer*gr");
}

TEST_F(Slip, TabWalksTheFirstCouponAndThenTheOthersOwnFields) {
    const FormDriver slip = OpenForm("F_BPW2", "slip");
    slip.Click(1);
    QList<int> visited;
    // Ten steps go past the first coupon's 23 and 14 to 114 and 313.
    for (int step = 0; step < 10; ++step) {
        PressKey(Qt::Key_Tab);
        visited << slip.CurrentField();
    }
    EXPECT_THAT(visited, testing::ElementsAre(4, 6, 7, 8, 9, 11, 23, 14, 114, 313));
}

} // namespace
