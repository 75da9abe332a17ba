/*
 * Grabs a group box as an image and probes single pixels to see where the caption's box is
 * painted, then checks when the caption takes the group's colour.
 */
#include "calcded/grupa.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(GroupBox, PaintsItsCaptionsBoxAsTold) {
    TARVGroupBox group("     x", Qt::yellow);
    group.resize(200, 80);
    // True when the pixel has the caption's own colour. The leading spaces in the title keep its
    // letter away from (5, 5).
    const auto boxAt = [&](const TCaptionParams& caption, int x, int y) {
        group.SetCaptionParams(caption);
        return group.grab().toImage().pixelColor(x, y) == caption.Color;
    };
    EXPECT_TRUE(boxAt({}, 190, 5));
    EXPECT_FALSE(boxAt({.StretchWidth = false}, 190, 5));
    EXPECT_TRUE(boxAt({.StretchWidth = false}, 5, 5));
    EXPECT_FALSE(boxAt({.StretchWidth = false, .FrameType = TFrameType::ftNone}, 5, 5));
    EXPECT_TRUE(boxAt({.Position = 40}, 190, 45));
}

TEST(GroupBox, LendsItsColourUntilTheCaptionGetsAnother) {
    TARVGroupBox group("x", Qt::yellow);
    group.SetCaptionParams({.ParentColor = true});
    EXPECT_EQ(group.CaptionParams().Color, Qt::yellow);

    // A colour given explicitly wins over ParentColor and switches it off.
    group.SetCaptionParams({.Color = Qt::red, .ParentColor = true});
    EXPECT_EQ(group.CaptionParams().Color, Qt::red);
    EXPECT_FALSE(group.CaptionParams().ParentColor);
}

} // namespace
