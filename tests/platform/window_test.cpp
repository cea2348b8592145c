/*
 * Drives a real Window under SDL's dummy video driver, with events pushed into SDL's own queue.
 * FrameAfter pushes one event, has the window pass it on to the Input, and begins a frame, which
 * gives the events that came of it. Tests then check those events or the pointer state that the
 * Input holds between frames.
 */
#include "platform/window.h"

#include "engine/scene.h"

#include <gmock/gmock.h>

namespace varnox::test {
namespace {

struct InAWindow : testing::Test {
    // Must stay above TheWindow: members are built in order, and the driver has to be chosen
    // before the window starts video. The override priority also beats a driver set in the
    // environment.
    const bool HasDriver =
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE) == SDL_TRUE;
    Window TheWindow;
    Input TheInput;

    std::vector<InputEvent> FrameAfter(SDL_Event event) {
        SDL_PushEvent(&event);
        EXPECT_TRUE(TheWindow.PollEvents(TheInput));
        return TheInput.BeginFrame();
    }

    void Button(Uint32 type, Uint32 device, Uint8 button, int x) {
        FrameAfter({.button = {.type = type, .which = device, .button = button, .x = x}});
    }
};

TEST_F(InAWindow, OnALowScreenTheWindowIsTheTallestPortraitThatFits) {
    SDL_Rect screen{};
    SDL_GetDisplayBounds(0, &screen);
    // The test only means something on a screen too low for a window 960 high.
    ASSERT_LT(screen.h, 960);
    EXPECT_THAT(TheWindow.Size().y, testing::AllOf(testing::Le(screen.h), testing::Gt(screen.h - 60)));
    // A height of 720, for example, goes with a width of 405.
    EXPECT_NEAR(TheWindow.Size().x, TheWindow.Size().y * 9 / 16, 1);
}

TEST_F(InAWindow, ThereIsOnePointerAndLosingTheFocusReleasesIt) {
    Button(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_RIGHT, 10);
    EXPECT_FALSE(TheInput.IsTouchHeld());

    // SDL gives this device number to mouse events that it makes from a finger. The finger holds
    // the pointer at 20, so the real mouse's press, move and release must neither move it nor let
    // it go.
    Button(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, 20);
    Button(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_LEFT, 30);
    FrameAfter({.motion = {.type = SDL_MOUSEMOTION, .which = 0, .x = 40}});
    Button(SDL_MOUSEBUTTONUP, 0, SDL_BUTTON_LEFT, 40);
    EXPECT_TRUE(TheInput.IsTouchHeld()) << "the finger was first";
    EXPECT_EQ(TheInput.TouchPosition().x, 20);

    // No button-up follows for the finger, so the loss of focus itself has to end the touch.
    FrameAfter({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_TRUE(TheInput.WasTouchReleased());
}

TEST_F(InAWindow, ControlVPastes) {
    SDL_SetClipboardText("pässword");
    const auto events =
        FrameAfter({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}});
    ASSERT_EQ(events.size(), 1);
    // The whole clipboard comes as one event, with the two bytes of "ä" intact.
    EXPECT_EQ(std::get<TypedText>(events[0]).Text, "pässword");
}

TEST_F(InAWindow, NothingIsDrawnInAWindowThatIsOffTheScreen) {
    struct Counter : Component {
        // Mutable because OnDraw is const.
        mutable int Draws = 0;
        void OnDraw(const Pen&) const override { ++Draws; }
    };
    Scene scene;
    const Counter& counter = scene.Root().Add<Counter>();
    TheWindow.Show(scene);
    TheWindow.Close();
    // Must draw nothing, which leaves the count at the one from the first Show.
    TheWindow.Show(scene);
    EXPECT_EQ(counter.Draws, 1);
}

} // namespace
} // namespace varnox::test
