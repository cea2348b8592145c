/*
 * Checks which object a touch goes to and how buttons turn touches into clicks. A target notes its
 * press, drag and release in the diary, and Touches() drops the lines for starts and frames before
 * reading it. The frame that brings a press also brings a first drag.
 */
#include "engine/button.h"
#include "engine/stage.h"
#include "engine/touch_area.h"

namespace varnox::test {
namespace {

using testing::ElementsAre;

struct Touch : Stage {
    SceneObject& Target(std::string name, Vec2 position) {
        SceneObject& object = Make(std::move(name), position);
        object.Add<TouchArea>(Rect::Centred({100, 100}));
        object.Add<Witness>(Diary);
        return object;
    }

    std::vector<std::string> Touches() {
        std::erase_if(Diary, [](auto& line) { return line.ends_with("frame") || line.ends_with("start"); });
        return ReadDiary();
    }
};

TEST_F(Touch, TheTopmostObjectGetsThePressAndKeepsTheTouchWhereverItGoes) {
    Target("under", {0, 0});
    Target("over", {40, 0});
    Target("far", {300, 0});
    // Both "under" and "over" cover x = 20, and the one made later lies on top. It keeps the touch
    // even when the finger reaches "far".
    Press({20, 0});
    MoveTo({300, 0});
    Release();
    EXPECT_THAT(Touches(), ElementsAre("over press", "over drag", "over drag", "over release"));
}

TEST_F(Touch, AFlickWithinOneFrameIsSpreadOverSeveral) {
    Target("tile", {0, 0});
    // The three events wait in the queue before a single frame runs. Taken together, they would
    // press and release the tile without its seeing the finger on the way, so the move and the
    // release get frames of their own.
    World.Input.Push(PointerDown{OnScreen({0, 0})});
    World.Input.Push(PointerMove{OnScreen({200, 0})});
    World.Input.Push(PointerUp{});

    Frame();
    EXPECT_THAT(Touches(), ElementsAre("tile press", "tile drag"));
    Frame();
    EXPECT_THAT(Touches(), ElementsAre("tile drag"));
    EXPECT_EQ(World.Input.TouchPosition(), OnScreen({200, 0}));
    Frame();
    EXPECT_THAT(Touches(), ElementsAre("tile release"));
}

TEST_F(Touch, AModalPanelTakesEveryTouchFromWhatLiesUnderIt) {
    Target("under", {0, 0});
    SceneObject& modal = Make("modal");
    // Without a rectangle the area covers the whole screen. It blocks what was made before it but
    // not "over", which is made after it.
    modal.Add<TouchArea>();
    Target("over", {300, 0});
    Tap("under");
    Tap("over");
    modal.Hide();
    Tap("under");
    EXPECT_THAT(Touches(), ElementsAre("over press", "over drag", "over release", "under press", "under drag",
                                       "under release"));
}

TEST_F(Touch, AButtonShowsThePressAndClicksOnlyIfReleasedOnIt) {
    Button& button = Target("button", {0, 0}).Add<Button>();
    int clicks = 0;
    bool isDown = false;
    button.OnClick = [&] { ++clicks; };
    button.ShowPress = [&](bool down) { isDown = down; };

    Press({0, 0});
    EXPECT_TRUE(isDown);
    MoveTo({200, 0});
    EXPECT_FALSE(isDown);
    Release();
    EXPECT_EQ(clicks, 0);

    Tap("button");
    EXPECT_EQ(clicks, 1);

    Press({0, 0});
    // The panel comes up between press and release and covers the button, so the release is no
    // longer on it.
    Make("modal").Add<TouchArea>();
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(isDown);
}

TEST_F(Touch, APressJustAfterAButtonsClickGoesToNothing) {
    Target("button", {0, 0}).Add<Button>().OnClick = [] {};
    Target("tile", {300, 0});
    // For about 0.35 seconds after a button's click a new press is dropped, even on another
    // object; a tap on a plain tile causes no such pause.
    const std::tuple<const char*, float, bool> cases[] = {
        {"button", 0.34f, false}, {"button", 0.36f, true}, {"tile", 0, true}};
    for (const auto& [tapped, secondsLater, isTaken] : cases) {
        Tap(tapped);
        ReadDiary();
        World.Input.Push(PointerDown{OnScreen({300, 0})});
        Frame(secondsLater);
        // The finger stays down well past the pause, so a dropped press must not be taken up late.
        // This also keeps one case's pause out of the next.
        Wait(1);
        Release();
        EXPECT_EQ(!Touches().empty(), isTaken) << tapped << " " << secondsLater;
    }
}

} // namespace
} // namespace varnox::test
