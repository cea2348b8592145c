#include "sounds/synthesiser.h"

#include "sounds/note_sound.h"
#include "sounds/room.h"

#include <stdexcept>

namespace varnox {
namespace {

/// What rings on past the end of a loop is heard over its start, so the seam is a moment like any other.
Signal WrappedRound(const Signal& sound, std::size_t length) {
    Signal loop(length);
    for (std::size_t i = 0; i < sound.size(); ++i)
        loop[i % length] += sound[i];
    return loop;
}

std::vector<Sample> SamplesOf(const Signal& sound, double peak) {
    double loudest = 0;
    for (const double value : sound)
        loudest = std::max(loudest, std::abs(value));
    if (loudest == 0)
        throw std::runtime_error("the recipe makes no sound");

    std::vector<Sample> samples;
    samples.reserve(sound.size());
    for (const double value : sound)
        samples.push_back(static_cast<Sample>(std::lround(value / loudest * peak * FULL_SCALE)));
    return samples;
}

} // namespace

std::vector<Sample> Synthesise(const Recipe& recipe) {
    Signal sound;
    for (const Track& track : recipe.Tracks) {
        for (const Note& note : track.Notes)
            Mix(sound, SoundOf(note, track.Timbre), track.Level, SamplesIn(note.Start));
    }
    if (recipe.Room > 0)
        AddRoom(sound, recipe.Room);
    if (recipe.LoopLength > 0)
        sound = WrappedRound(sound, SamplesIn(recipe.LoopLength));
    return SamplesOf(sound, recipe.Peak);
}

} // namespace varnox
