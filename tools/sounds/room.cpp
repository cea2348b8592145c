#include "sounds/room.h"

#include <array>

namespace varnox {
namespace {

/// The time in which the echoes fall by 60 dB.
constexpr double RING_SECONDS = 1.0;
/// In samples. Primes, so that the echoes seldom coincide.
constexpr std::array<std::size_t, 6> ECHO_DELAYS = {809, 947, 1061, 1187, 1319, 1429};
constexpr std::array<std::size_t, 2> SCATTER_DELAYS = {163, 59};
constexpr double SCATTER = 0.6;
/// How much treble a wall takes from each echo.
constexpr double DAMPING = 0.35;

/// The sound bouncing between two walls.
Signal EchoesOf(const Signal& sound, std::size_t delay) {
    const double feedback = std::pow(0.001, SecondsAt(delay) / RING_SECONDS);
    Signal echoes(sound.size());
    for (std::size_t i = delay; i < sound.size(); ++i)
        echoes[i] = std::lerp(feedback * (sound[i - delay] + echoes[i - delay]), echoes[i - 1], DAMPING);
    return echoes;
}

/// An all-pass filter: it smears each echo in time and leaves its colour alone.
Signal Scattered(const Signal& sound, std::size_t delay) {
    Signal scattered(sound.size());
    for (std::size_t i = delay; i < sound.size(); ++i)
        scattered[i] = sound[i - delay] + SCATTER * (scattered[i - delay] - sound[i]);
    return scattered;
}

} // namespace

void AddRoom(Signal& sound, double level) {
    sound.resize(sound.size() + SamplesIn(RING_SECONDS));
    Signal room(sound.size());
    for (const std::size_t delay : ECHO_DELAYS)
        Mix(room, EchoesOf(sound, delay), 1.0 / ECHO_DELAYS.size());
    for (const std::size_t delay : SCATTER_DELAYS)
        room = Scattered(room, delay);
    Mix(sound, room, level);
}

} // namespace varnox
