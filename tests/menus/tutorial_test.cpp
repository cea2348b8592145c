/*
 * Walks through the five tutorial panels and checks the pictures that flip on them. The panels are
 * opened and closed as a player would, with taps, and the flipping is followed through the
 * flipper's index or the texts on the screen. Closing and opening again matters here, since a
 * flipper must start afresh and not run twice.
 */
#include "menus/flipping_image.h"
#include "support/headless_game.h"

#include <gmock/gmock.h>

namespace varnox::test {
namespace {

struct Tutorial : testing::Test, HeadlessGame {
    Tutorial() { SignIn(); }

    std::vector<int> ShownPanels() {
        std::vector<int> shown;
        for (int page = 1; page <= 5; ++page) {
            if (IsShown("TutorialPanel" + std::to_string(page)))
                shown.push_back(page);
        }
        return shown;
    }
};

TEST_F(Tutorial, EveryPanelCanBeReachedAndClosed) {
    for (int last = 1; last <= 5; ++last) {
        EXPECT_THAT(ShownPanels(), testing::IsEmpty());
        Tap("How to play");
        for (int page = 1; page < last; ++page)
            Tap("Next");
        EXPECT_THAT(ShownPanels(), testing::ElementsAre(last));
        Tap(last < 5 ? "Close" : "Done");
    }
    EXPECT_THAT(ShownPanels(), testing::IsEmpty());
}

TEST_F(Tutorial, OneChainFlipsThePicturesFromTheFirstAndRoundAgain) {
    const auto expectOneChain = [this](std::string_view name) {
        const FlippingImage& flipper = *Find(name).Get<FlippingImage>();
        const auto count = static_cast<int>(flipper.ImagesToFlip.size());
        EXPECT_EQ(flipper.CurrentIndex, 1);
        // Two frames of 0.6 make 1.2 times the flip time: one is too short, both together bring a
        // single flip. With three pictures the index goes 2, 0, 1, 2. A chain left from the first
        // opening would add flips of its own.
        for (int step = 2; step <= count + 2; ++step) {
            Frame(flipper.FlipSpeed * 0.6f);
            Frame(flipper.FlipSpeed * 0.6f);
            EXPECT_EQ(flipper.CurrentIndex, step % count);
        }
    };
    Tap("How to play");
    Wait(1);
    Tap("Close");
    Tap("How to play");
    expectOneChain("Tut1FlippingImage");
    Tap("Next");
    expectOneChain("Tut2FlippingImage");
}

TEST_F(Tutorial, APanelCoversTheMenuAndItsPicturesChange) {
    Tap("How to play");
    Tap("Play a random board");
    EXPECT_THAT(Http.Pending, testing::IsEmpty());

    // The rising letters change the texts by themselves and would hide a picture that stands
    // still.
    Find("TitleLetterSpawner").Hide();
    const auto first = Texts();
    Wait(0.6f);
    EXPECT_NE(Texts(), first);
}

TEST_F(Tutorial, WithoutPicturesThePanelStillOpens) {
    Tap("How to play");
    Find("Tut1FlippingImage").Get<FlippingImage>()->ImagesToFlip.clear();
    Tap("Close");
    Tap("How to play");
    Wait(2);
    EXPECT_THAT(ShownPanels(), testing::ElementsAre(1));
    // Two seconds is time for several flips, yet the message comes once, so the chain ends there.
    EXPECT_THAT(DebugLog.Lines, testing::Contains("There is no picture to flip").Times(1));
}

} // namespace
} // namespace varnox::test
