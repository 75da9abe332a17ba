#include "shell/otwieranie/wybor_zalacznikow.h"
#include "tests/support/printers.h"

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
    TWyborZalacznikow annexes;
    for (const auto& [taxReturn, expected] : cases) {
        annexes.Ustaw(taxReturn, {});
        QStringList offered;
        for (const QCheckBox* box : annexes.findChildren<QCheckBox*>()) {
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
    copies->stepDown();
    annexes.findChild<QCheckBox*>("PIT28B")->click();
    EXPECT_THAT(annexes.Aliasy(), UnorderedElementsAre("PITO", "PIT28A_1", "PIT28A_2", "PIT28B_1"));

    annexes.Ustaw("PIT36", {"NIP1", "NIP3_MAL", "PITC_MAL"});
    annexes.findChild<QCheckBox*>("NIP3")->click();
    annexes.findChild<QCheckBox*>("NIP1m")->click();
    EXPECT_THAT(annexes.Aliasy(), UnorderedElementsAre("NIP3", "NIP1_MAL", "PITC_MAL"));
}
