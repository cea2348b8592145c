#pragma once

#include "engine/input.h"
#include "engine/screen.h"
#include "platform/sdl.h"
#include "platform/sdl_painter.h"

#include <optional>

namespace varnox {

class Scene;

/// The game's window: where the scene is drawn and where its input comes from.
class Window : public Screen {
public:
    static constexpr glm::ivec2 SMALLEST{180, 320};

    /// Without a size: 540 x 960, or the tallest window of that shape that the screen holds.
    explicit Window(std::optional<glm::ivec2> size = {});

    Vec2 Size() const override { return pixels; }
    void SetPortrait() override;
    void SetTyping(bool typing) override;

    /// Passes on what the player has done since the last call. False once the player has asked to quit.
    bool PollEvents(Input& input);
    /// Draws nothing while the window is minimised.
    void Show(Scene& scene);
    /// Takes the window off the screen for good.
    void Close();

    /// The display's frames a second.
    int RefreshRate() const;

private:
    void Translate(const SDL_Event& event, Input& input);
    static void TranslateKey(const SDL_Keysym& key, Input& input);
    void MeasureSize();

    SdlSubsystem video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    SdlPainter painter;
    Vec2 pixels{1};
    /// More than 1 on a display of high density, whose events are not in pixels.
    Vec2 pixelsPerPoint{1};
    /// The mouse or touch screen that holds the pointer down.
    std::optional<Uint32> pointerOwner;
};

} // namespace varnox
