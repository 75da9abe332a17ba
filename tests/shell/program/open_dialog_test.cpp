/*
 * Exercises the chooser of annexes as a bare widget, without starting the program. A test hands it
 * a return and the aliases already chosen, clicks boxes found by object name, and reads back the
 * boxes or the resulting aliases.
 */
#include "formdoc/program/katalogi.h"
#include "shell/otwieranie/wybor_zalacznikow.h"
#include "tests/support/printers.h"
#include "tests/support/sandbox.h"

#include <QCheckBox>
#include <QSpinBox>
#include <gmock/gmock.h>

using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

TEST(AnnexBoxes, EachReturnOffersItsOwnAnnexes) {
    const std::pair<const char*, const char*> cases[] = {
        {"PIT36", "PITC PITCm PITD PITO PITM PITMm NIP1 NIP1m NIP3 NIP3m BPW"},
        {"PIT28", "PITD PITO PIT28A PIT28B NIP1 NIP3 BPW"},
        {"PIT37", "PITD PITO NIP3 NIP3m BPW"},
    };
    // One chooser serves all the cases, so a box left enabled by the previous return would show up
    // as a surplus name.
    TWyborZalacznikow annexes;
    for (const auto& [taxReturn, expected] : cases) {
        annexes.Ustaw(taxReturn, {});
        QStringList offered;
        for (const QCheckBox* box : annexes.findChildren<QCheckBox*>()) {
            // The chooser itself is not shown here, so isVisible() would be false for its boxes;
            // isVisibleTo() asks whether they would appear along with it.
            if (box->isEnabled() && box->isVisibleTo(&annexes))
                offered << box->objectName();
        }
        EXPECT_THAT(offered, UnorderedElementsAreArray(QString(expected).split(' '))) << taxReturn;
    }
}

TEST(AnnexBoxes, CountCopiesAndKeepTheTwoRegistrationsApart) {
    TWyborZalacznikow annexes;
    annexes.Ustaw("PIT28", {"PIT28A_1", "PIT28A_2", "PIT28A_3", "PITO"});
    auto* copies = annexes.findChild<QSpinBox*>("ilePIT28A");
    EXPECT_EQ(copies->value(), 3);
    EXPECT_FALSE(annexes.findChild<QSpinBox*>("ilePIT28B")->isEnabled());
    // Three numbered aliases gave a count of 3; one step down leaves _1 and _2, and ticking PIT28B
    // starts its own numbering at _1.
    copies->stepDown();
    annexes.findChild<QCheckBox*>("PIT28B")->click();
    EXPECT_THAT(annexes.Aliasy(), UnorderedElementsAre("PITO", "PIT28A_1", "PIT28A_2", "PIT28B_1"));

    annexes.Ustaw("PIT36", {"NIP1", "NIP3_MAL", "PITC_MAL"});
    // The two clicks replace rather than add: NIP1 and NIP3_MAL give way to NIP3 and NIP1_MAL,
    // while PITC_MAL stays.
    annexes.findChild<QCheckBox*>("NIP3")->click();
    annexes.findChild<QCheckBox*>("NIP1m")->click();
    EXPECT_THAT(annexes.Aliasy(), UnorderedElementsAre("NIP3", "NIP1_MAL", "PITC_MAL"));
}

TEST(AnnexBoxes, OfferAnAnnexThatOnlyItsReturnsModuleNames) {
    const TempFolder program;
    program.Write("vexa2000.ini",
                  "[aliasy_F_PIT37]\r\na_PITX=F_PITX\r\nopis_PITX=PIT/X(1) nowy\r\na_NIP1_MAL=F_NIP1\r\n");
    const QString before = KatalogProgramu();
    UstawKatalogProgramu(program.Path());
    TWyborZalacznikow annexes;
    // The folder is put back right after construction, so the chooser must have read the file by
    // then.
    UstawKatalogProgramu(before);

    auto* box = annexes.findChild<QCheckBox*>("PITX");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "PIT/X(1) nowy");
    annexes.Ustaw("PIT36", {"PITX"});
    EXPECT_FALSE(box->isEnabled());
    annexes.Ustaw("PIT37", {"PITX", "PITO"});
    EXPECT_TRUE(box->isEnabled());
    EXPECT_THAT(annexes.Aliasy(), UnorderedElementsAre("PITX", "PITO"));
    // The spouse's copy of an annex that has a box is no new annex.
    EXPECT_EQ(annexes.findChild<QCheckBox*>("NIP1_MAL"), nullptr);
}
