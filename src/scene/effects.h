#pragma once

#include "engine/pen.h"
#include "engine/scene_object.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

// Small components that only dress the screens.

namespace varnox {

/// Draws whatever it is given to draw.
class Drawing : public Component {
public:
    explicit Drawing(std::function<void(const Pen&)> draw) : draw(std::move(draw)) {}

private:
    void OnDraw(const Pen& pen) const override { draw(pen); }

    std::function<void(const Pen&)> draw;
};

/// Does something in every frame in which its object is shown.
class EveryFrame : public Component {
public:
    explicit EveryFrame(std::function<void()> step) : step(std::move(step)) {}

private:
    void OnFrame(float /*frameSeconds*/) override { step(); }

    std::function<void()> step;
};

/// Lets its object rise the last stretch to its parent's origin whenever it is shown.
class SlideIn : public Component {
    static constexpr float DISTANCE = 60;
    static constexpr float RATE = 22;

    void OnShown() override { Object().Local.Position.y = -DISTANCE; }
    void OnFrame(float frameSeconds) override {
        float& y = Object().Local.Position.y;
        y = y < -1 ? y * std::exp(-RATE * frameSeconds) : 0;
    }
};

/// Dims the whole screen: gradually, so that a box that is gone in a moment causes no flash.
class Scrim : public Component {
public:
    explicit Scrim(Colour colour) : colour(colour) {}

private:
    static constexpr float FADE_SECONDS = 0.35f;

    void OnShown() override { progress = 0; }
    void OnFrame(float frameSeconds) override {
        progress = std::min(1.0f, progress + frameSeconds / FADE_SECONDS);
    }
    void OnDraw(const Pen& pen) const override { pen.FillScreen(colour.Faded(progress * progress)); }

    Colour colour;
    float progress = 0;
};

/// For as long as its object is shown, another one goes on living but is not seen.
class Curtain : public Component {
public:
    explicit Curtain(SceneObject& behind) : behind(behind) {}

private:
    void OnShown() override { behind->Opacity = 0; }
    void OnHidden() override { behind->Opacity = 1; }

    Handle<SceneObject> behind;
};

} // namespace varnox
