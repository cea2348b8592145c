#pragma once

#include <vector>

// A sound as the synthesiser wants it. Times are in seconds; a decay is the time to fall to 1/e.

namespace varnox {

/// One dying sine wave of an instrument, at a multiple of the note's frequency.
struct Partial {
    double Ratio = 1;
    double Level = 1;
    double Decay = 1;
};

/// One dying band of noise of an instrument, centred on a multiple of the note's frequency.
struct NoiseBand {
    double Ratio = 1;
    double Level = 1;
    double Decay = 1;
};

/// What a note sounds like.
struct Instrument {
    std::vector<Partial> Partials;
    std::vector<NoiseBand> Noises;
    double Attack = 0.003;
    /// How long a note rings on after its end.
    double Release = 0.1;
    /// A note starts this far from its pitch and slides home.
    double BendSemitones = 0;
    double BendDecay = 1;
};

struct Note {
    double Start = 0;
    double Length = 0;
    double Frequency = 0;
};

/// The notes that one instrument plays at one level.
struct Track {
    Instrument Timbre;
    double Level = 1;
    std::vector<Note> Notes;
};

/// Everything that makes one sound.
struct Recipe {
    std::vector<Track> Tracks;
    /// The loudest sample, as a fraction of full scale.
    double Peak = 0.5;
    /// How much reverberation is added.
    double Room = 0;
    /// 0 for a sound that is played once.
    double LoopLength = 0;
};

} // namespace varnox
