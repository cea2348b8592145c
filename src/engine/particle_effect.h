#pragma once

#include "engine/colour.h"
#include "engine/component.h"

#include <optional>
#include <string>

namespace varnox {

/// A burst of sparks that fly apart, fall and fade. They stay in the world where the burst began, whatever
/// becomes of the object's place and scale.
class ParticleEffect : public Component {
public:
    /// The sizes are in world units.
    ParticleEffect(std::string picture, float sparkSize, float reach)
        : picture(std::move(picture)), sparkSize(sparkSize), reach(reach) {}

    Colour StartColour = WHITE;

    void Play();

private:
    struct Burst {
        Vec2 Origin{0};
        /// Turns the pattern, so that two bursts in one place do not look alike.
        float Twist = 0;
        float Age = 0;
    };

    void OnFrame(float frameSeconds) override;
    void OnDraw(const Pen& pen) const override;

    std::string picture;
    float sparkSize;
    float reach;
    std::optional<Burst> burst;
};

} // namespace varnox
