#pragma once

#include "engine/scene.h"
#include "support/fake_devices.h"

#include <stdexcept>
#include <string>

namespace varnox::test {

constexpr float FRAME = 1.0f / 60;

/// Works a scene as a player does: by touches, keys and the passing of frames. Points are in the world.
class Hands {
public:
    virtual ~Hands() = default;
    virtual Scene& GetScene() = 0;

    virtual void Frame(float seconds = FRAME) { GetScene().Step(seconds); }

    void Wait(float seconds) {
        for (int frame = 0; static_cast<float>(frame) * FRAME < seconds; ++frame)
            Frame();
    }

    /// Gives the seconds that it took. Throws when it never happens.
    template <class Condition>
    float WaitUntil(Condition holds) {
        constexpr int MOST_FRAMES = 60 * 600;
        for (int frame = 0; frame < MOST_FRAMES; ++frame) {
            if (holds())
                return static_cast<float>(frame) * FRAME;
            Frame();
        }
        throw std::runtime_error("waited in vain");
    }

    void Send(InputEvent event) {
        GetScene().Input.Push(std::move(event));
        Frame();
    }

    /// A press that is meant: it lets the pause after a click pass first.
    void Press(Vec2 point) {
        AwaitPresses();
        Send(PointerDown{OnScreen(point)});
    }

    void MoveTo(Vec2 point) { Send(PointerMove{OnScreen(point)}); }
    void Release() { Send(PointerUp{}); }
    void Type(std::string text) { Send(TypedText{std::move(text)}); }

    void Tap(Vec2 point) {
        Press(point);
        Release();
    }

    /// Taps the middle of the shown object of that name, whatever lies over it.
    void Tap(std::string_view name) {
        AwaitPresses(); // before aiming, since a dialog may still be sliding in
        Tap(Find(name).WorldPosition());
    }

    SceneObject& Find(std::string_view name) {
        const auto object = GetScene().Find(name);
        if (!object)
            throw std::runtime_error("nothing shown is named " + std::string(name));
        return *object;
    }

    bool IsShown(std::string_view name) { return static_cast<bool>(GetScene().Find(name)); }

    FakePainter Paint() {
        FakePainter painter;
        GetScene().Draw(painter);
        return painter;
    }

    /// Every line of text that is drawn.
    std::vector<std::string> Texts() { return Paint().Texts; }

    Vec2 OnScreen(Vec2 point) { return GetScene().MainCamera.WorldToScreenPoint({point, 0}); }

private:
    void AwaitPresses() {
        WaitUntil([this] { return GetScene().TakesPresses(); });
    }
};

} // namespace varnox::test
