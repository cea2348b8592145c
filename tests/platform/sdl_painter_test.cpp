/*
 * Draws with the real painter on a 400 by 400 picture in memory and checks single pixels or the
 * bounds of what was drawn. Pixels count only once the frame has been presented. Some tests
 * present it themselves, while Extent presents, measures and then paints all black, so that one
 * test can measure many drawings in turn.
 */
#include "support/sketchpad.h"

#include <gtest/gtest.h>

namespace varnox::test {
namespace {

struct Painting : testing::Test {
    static constexpr int SIDE = 400;
    Sketchpad Pad{SIDE, SIDE};

    /// Round all that is not black. Presents the frame and begins a black one.
    Rect Extent() {
        Pad.Painter.Present();
        // Starts inside out, so the first lit pixel sets both corners and a black frame stays
        // empty. A lone pixel at (5, 7) gives (5, 7) to (6, 8), one pixel each way.
        Rect extent{Vec2(SIDE), Vec2(0)};
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                if (Pad.At(x, y) != 0)
                    extent = {glm::min(extent.Min, Vec2(x, y)), glm::max(extent.Max, Vec2(x + 1, y + 1))};
            }
        }
        Pad.Painter.FillBox({{0, 0}, Vec2(SIDE)}, 0, BLACK);
        return extent;
    }
};

TEST_F(Painting, ATranslucentBoxHasRoundCornersAndNoSeamsAndKeepsToTheClip) {
    // The box reaches x = 200 but the clip ends at 150, so column 150 is the first that must stay
    // black.
    Pad.Painter.SetClip({{0, 0}, {150, SIDE}});
    Pad.Painter.FillBox({{10, 10}, {200, 100}}, 20, WHITE.Faded(0.5f));
    Pad.Painter.Present();
    EXPECT_EQ(Pad.At(11, 11), 0);
    EXPECT_EQ(Pad.At(150, 50), 0);
    // Half white over black gives about 127. This row runs from the corner's part of the box into
    // its straight part: pieces that overlapped would show about 191, and a gap would show 0.
    for (int along = 20; along < 90; ++along)
        EXPECT_NEAR(Pad.At(along, 20) & 0xffU, 127, 2) << along;
}

TEST_F(Painting, AWhitePictureTakesEachTint) {
    for (const std::uint32_t tint : {0xff0000U, 0x0000ffU}) {
        Pad.Painter.DrawPicture("balloon", {{0, 0}, {100, 100}}, 0, Colour::Hex(tint), false);
        Pad.Painter.Present();
        // The second tint is drawn over the first without clearing, so the picture must also cover
        // what lies beneath it.
        EXPECT_EQ(Pad.At(50, 50), tint);
    }
}

TEST_F(Painting, TextLiesAtItsAnchorAndIsAsWideAsMeasuredAtEverySize) {
    for (const float size : {13.3f, 26.0f, 47.7f}) {
        for (const bool isResizing : {false, true}) {
            Pad.Painter.DrawText("HELLO TEXT", {380, 200}, {size, WHITE, Align::Right}, isResizing);
            const Rect extent = Extent();
            // The slack grows with the size, since a glyph may leave blank space at its side: 3.6
            // pixels at size 26.
            EXPECT_NEAR(extent.Max.x, 380, 0.1f * size + 1);
            EXPECT_NEAR(extent.Centre().y, 200, 1.5f);
            EXPECT_NEAR(extent.Size().x, Pad.Painter.MeasureText("HELLO TEXT") * size, 0.15f * size + 2);
        }
    }
}

TEST_F(Painting, TextThatLeavesNoMarkOrIsMalformedDoesNoHarm) {
    Pad.Painter.DrawText("\u200b", {200, 200}, {30, WHITE, Align::Centre, WHITE}, false);
    EXPECT_TRUE(Extent().IsEmpty());
    // The byte 0xff never occurs in valid UTF-8. Something must still be drawn.
    Pad.Painter.DrawText("A\xff", {200, 200}, {30, WHITE, Align::Centre, WHITE}, false);
    EXPECT_FALSE(Extent().IsEmpty());
}

} // namespace
} // namespace varnox::test
