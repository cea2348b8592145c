/*
 * Opens the game's window through SDL, passes the player's input on and puts the scene on the
 * display. The constructor starts video, then makes the window, the renderer and the painter, each
 * built on the one before. PollEvents then drains SDL's queue into an Input by way of Translate
 * and TranslateKey, and Show lets the scene draw itself with the painter. Both sides share what
 * MeasureSize finds: Size reports the pixels, and pointer events are scaled by the ratio of pixels
 * to points.
 */
#include "platform/window.h"

#include "engine/scene.h"

#include <algorithm>
#include <array>

namespace varnox {
namespace {

constexpr glm::ivec2 DEFAULT_SIZE{540, 960};
/// Left for the window's title bar on a screen that is too low for the default size.
constexpr int TITLE_BAR = 48;
constexpr int ICON_SIZE = 128;
constexpr int USUAL_REFRESH_RATE = 60;

constexpr std::array<std::pair<SDL_Keycode, Key>, 9> KEYS{{{SDLK_BACKSPACE, Key::Backspace},
                                                           {SDLK_DELETE, Key::Delete},
                                                           {SDLK_LEFT, Key::Left},
                                                           {SDLK_RIGHT, Key::Right},
                                                           {SDLK_HOME, Key::Home},
                                                           {SDLK_END, Key::End},
                                                           {SDLK_TAB, Key::Tab},
                                                           {SDLK_RETURN, Key::Enter},
                                                           {SDLK_KP_ENTER, Key::Enter}}};

// The hints go in before there is a window or a texture, because SDL reads the scale quality as it
// creates a texture and the compositor hint as it creates an X11 window.
SdlSubsystem StartVideo() {
    // SDL turns the first finger, and only that one, into the left mouse button.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return {SDL_INIT_VIDEO, "reach a display"};
}

// Needs video to be running, as it asks SDL about display 0. A usable height of 768 gives 768 - 48
// = 720 and a width of 720 * 540 / 960 = 405. Multiplying first matters: 540 / 960 is 0 in
// integers.
glm::ivec2 DefaultSize() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0 || screen.h >= DEFAULT_SIZE.y)
        return DEFAULT_SIZE;
    const int height = std::max(screen.h - TITLE_BAR, Window::SMALLEST.y);
    return {height * DEFAULT_SIZE.x / DEFAULT_SIZE.y, height};
}

SDL_Window* OpenWindow(glm::ivec2 size) {
    // Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr &&
        SDL_GetCurrentVideoDriver() == std::string_view("offscreen"))
        throw std::runtime_error("there is no display to open a window on");
    // Created hidden, so that the smallest size and the icon are set before the player sees it.
    return Checked(SDL_CreateWindow("Varnox", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
                   "open a window");
}

} // namespace

// Members are made in the order in which the class declares them, so video is already up when
// DefaultSize runs, which it does even if a size is given.
Window::Window(std::optional<glm::ivec2> size)
    : video(StartVideo()), window(OpenWindow(size.value_or(DefaultSize()))),
      renderer(
          Checked(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC), "draw in the window")),
      painter(*renderer) {
    SDL_SetWindowMinimumSize(window.get(), SMALLEST.x, SMALLEST.y);
    SDL_SetWindowIcon(window.get(),
                      RasterisePicture("icon", ICON_SIZE, ICON_SIZE, {255, 255, 255, 255}).get());
    SDL_ShowWindow(window.get());
    SDL_StopTextInput();
    MeasureSize();
}

void Window::SetPortrait() {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
}

void Window::SetTyping(bool typing) {
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

bool Window::PollEvents(Input& input) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT)
            return false;
        Translate(event, input);
    }
    // Measured again once the queue is empty, so that the next frame has the size after a resize.
    // The events above were scaled by the measure taken before.
    MeasureSize();
    return true;
}

void Window::Translate(const SDL_Event& event, Input& input) {
    // Sends one PointerUp per press at most: if losing the focus has already cleared the owner,
    // the button-up that follows finds none and is dropped.
    const auto release = [&] {
        if (std::exchange(pointerOwner, std::nullopt))
            input.Push(PointerUp{});
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && !pointerOwner) {
            pointerOwner = event.button.which;
            input.Push(PointerDown{Vec2(event.button.x, event.button.y) * pixelsPerPoint});
        }
        break;
    case SDL_MOUSEMOTION:
        // While nothing is held, a move from any device counts. During a press only the owner's
        // moves do, so a second device cannot pull the pointer away.
        if (!pointerOwner || pointerOwner == event.motion.which)
            input.Push(PointerMove{Vec2(event.motion.x, event.motion.y) * pixelsPerPoint});
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && pointerOwner == event.button.which)
            release();
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            release();
        break;
    case SDL_MOUSEWHEEL:
        input.Push(WheelTurn{event.wheel.preciseY});
        break;
    case SDL_TEXTINPUT:
        input.Push(TypedText{event.text.text});
        break;
    case SDL_KEYDOWN:
        TranslateKey(event.key.keysym, input);
        break;
    case SDL_RENDER_DEVICE_RESET:
        painter.ForgetTextures();
        break;
    default:
        break;
    }
}

void Window::TranslateKey(const SDL_Keysym& key, Input& input) {
    // A paste arrives as TypedText, just like typing. Neither V nor Insert is in KEYS, so the loop
    // below adds nothing to it.
    const bool isPaste = (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0) ||
                         (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0);
    if (isPaste) {
        if (const Owned<char, SDL_free> text{SDL_GetClipboardText()})
            input.Push(TypedText{text.get()});
    }
    for (const auto& [code, meaning] : KEYS) {
        if (code == key.sym)
            input.Push(meaning);
    }
}

// A window of 540 x 960 points with an output of 1080 x 1920 pixels gives a ratio of 2, so a click
// at (100, 50) becomes (200, 100). Both sizes are held to at least 1, which rules out a division
// by zero.
void Window::MeasureSize() {
    glm::ivec2 inPixels{1};
    glm::ivec2 inPoints{1};
    SDL_GetRendererOutputSize(renderer.get(), &inPixels.x, &inPixels.y);
    SDL_GetWindowSize(window.get(), &inPoints.x, &inPoints.y);
    pixels = glm::max(inPixels, 1);
    pixelsPerPoint = pixels / Vec2(glm::max(inPoints, 1));
}

void Window::Show(Scene& scene) {
    if ((SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0)
        return;
    scene.Draw(painter);
    painter.Present();
}

void Window::Close() {
    SDL_HideWindow(window.get());
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    const bool isKnown = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode) == 0;
    // SDL reports a rate of 0 when it does not know it, so that case falls back on 60 just as a
    // failed query does.
    return isKnown && mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE;
}

} // namespace varnox
