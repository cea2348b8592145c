#include "sounds/note_sound.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace varnox {
namespace {

constexpr double RADIANS_PER_HERTZ = 2 * std::numbers::pi / SAMPLE_RATE;
/// A partial above half the sample rate would fold back as a false note.
constexpr double HIGHEST_HERTZ = 0.45 * SAMPLE_RATE;
/// The centre of a band of noise over its width.
constexpr double NOISE_SHARPNESS = 1.5;

/// Rises smoothly from 0 to 1 as `x` does, and stays there.
double Ease(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

/// What a level is multiplied by at each sample.
double FallOf(double decay) {
    return std::exp(-1 / (decay * SAMPLE_RATE));
}

/// The phase of the note's fundamental at each sample.
Signal PhasesOf(const Note& note, const Instrument& instrument) {
    Signal phases(SamplesIn(note.Length + instrument.Release));
    const double fall = FallOf(instrument.BendDecay);
    double bendOctaves = instrument.BendSemitones / 12;
    for (std::size_t i = 1; i < phases.size(); ++i, bendOctaves *= fall)
        phases[i] = phases[i - 1] + note.Frequency * std::exp2(bendOctaves) * RADIANS_PER_HERTZ;
    return phases;
}

void AddPartial(Signal& sound, const Partial& partial, const Signal& phases) {
    const double fall = FallOf(partial.Decay);
    double level = partial.Level;
    for (std::size_t i = 0; i < sound.size(); ++i, level *= fall)
        sound[i] += level * std::sin(partial.Ratio * phases[i]);
}

/// White noise through a two-pole band-pass filter.
void AddNoise(Signal& sound, const NoiseBand& band, double frequency, std::mt19937& chance) {
    const double centre = std::min(band.Ratio * frequency, HIGHEST_HERTZ) * RADIANS_PER_HERTZ;
    const double width = std::sin(centre) / (2 * NOISE_SHARPNESS);
    const double feedback = 2 * std::cos(centre);
    const double fall = FallOf(band.Decay);
    double level = band.Level;
    double last = 0;
    double beforeLast = 0;
    for (double& sample : sound) {
        // The standard distributions differ from one library to the next; the generator does not.
        const double white = 2.0 * static_cast<double>(chance()) / std::mt19937::max() - 1;
        const double next = (white + feedback * last - (1 - width) * beforeLast) / (1 + width);
        // The root makes a narrow band as loud as a wide one.
        sample += level * std::sqrt(width) * (next - beforeLast);
        beforeLast = last;
        last = next;
        level *= fall;
    }
}

} // namespace

Signal SoundOf(const Note& note, const Instrument& instrument) {
    const Signal phases = PhasesOf(note, instrument);
    Signal sound(phases.size());

    const double highest = note.Frequency * std::exp2(std::max(instrument.BendSemitones, 0.0) / 12);
    for (const Partial& partial : instrument.Partials) {
        if (partial.Ratio * highest < HIGHEST_HERTZ)
            AddPartial(sound, partial, phases);
    }

    // Every stroke gets noise of its own, and the same at every build.
    std::mt19937 chance(SamplesIn(note.Start) + static_cast<std::size_t>(note.Frequency));
    for (const NoiseBand& band : instrument.Noises)
        AddNoise(sound, band, note.Frequency, chance);

    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double left = SecondsAt(sound.size() - 1 - i);
        sound[i] *= Ease(SecondsAt(i) / instrument.Attack) * Ease(left / instrument.Release);
    }
    return sound;
}

} // namespace varnox
