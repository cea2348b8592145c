/*
 * Play records where the burst begins, OnFrame ages it until its life is over, and OnDraw works
 * out every spark from that age alone, so no spark has a state of its own.
 */
#include "engine/particle_effect.h"

#include "engine/pen.h"
#include "engine/random.h"
#include "engine/scene_object.h"

#include <cmath>
#include <numbers>

namespace varnox {
namespace {

constexpr int SPARKS = 5;
constexpr float LIFE_SECONDS = 0.55f;
/// As a share of the reach.
constexpr float FALL = 0.35f;
/// Spreads any number of sparks evenly without lining them up.
constexpr float GOLDEN_ANGLE = 2.39996f;

} // namespace

void ParticleEffect::Play() {
    // Replaces a burst that is still running.
    burst = Burst{Object().WorldPosition(), Random::Real(0, 2 * std::numbers::pi_v<float>)};
}

void ParticleEffect::OnFrame(float frameSeconds) {
    if (!burst)
        return;
    burst->Age += frameSeconds;
    if (burst->Age >= LIFE_SECONDS)
        burst.reset();
}

void ParticleEffect::OnDraw(const Pen& pen) const {
    if (!burst)
        return;
    const float t = burst->Age / LIFE_SECONDS;
    // The fade starts slowly: half-way through, the opacity is still 0.75.
    const Pen worldPen = pen.InWorld().Faded(1 - t * t);

    for (int spark = 0; spark < SPARKS; ++spark) {
        const float angle = burst->Twist + GOLDEN_ANGLE * static_cast<float>(spark);
        // The square root spaces the sparks evenly over the disc's area instead of crowding the
        // middle. The factor t * (2 - t) slows them down: at half their life they have gone 0.75
        // of their way.
        const float distance = std::sqrt(static_cast<float>(spark + 1) / SPARKS) * t * (2 - t);
        const Vec2 way = Vec2(std::cos(angle), std::sin(angle)) * distance - Vec2(0, FALL * t * t);
        worldPen.DrawPicture(picture, Rect::Around(burst->Origin + way * reach, Vec2(sparkSize)),
                             StartColour);
    }
}

} // namespace varnox
