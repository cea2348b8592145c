#pragma once

#include "sounds/recipe.h"

#include <istream>
#include <map>
#include <string>
#include <string_view>

namespace varnox {

/// Reads the text of a recipe. A line holds one command, and `//` starts a comment.
///
///     instrument NAME             begins an instrument, which the next five describe
///     partial RATIO LEVEL DECAY
///     noise RATIO LEVEL DECAY
///     attack SECONDS
///     release SECONDS
///     bend SEMITONES DECAY
///
///     peak FRACTION
///     room LEVEL
///     bar SECONDS                 the length of a bar
///     loop BARS                   makes the sound a loop, which every track repeats to fill
///     track INSTRUMENT LEVEL      begins a track at the start of the sound
///     | C4 . F#4 Bb4 | - C4+E4 |  its next bars
///
/// The steps of a bar share its time equally. A step is a note, a chord, `.` to hold them, or `-` to rest.
class RecipeReader {
public:
    /// Adds to what was read before. Throws std::runtime_error, with "FILE:LINE: " before the fault.
    void Read(std::istream& text, std::string_view fileName);

    const Recipe& Result() const { return recipe; }

private:
    void ReadCommand(std::istream& words);
    void ReadInstrumentCommand(const std::string& command, std::istream& words);
    void BeginTrack(std::istream& words);
    void ReadBars(std::istream& words);
    void AddBar(const std::vector<std::string>& steps);
    void EndTrack();

    Recipe recipe;
    std::map<std::string, Instrument> instruments;
    std::string openInstrument;
    double barSeconds = 1;
    int loopBars = 0;
    /// Of the last track: the bars read so far, and how many of its last notes a `.` would hold.
    int trackBars = 0;
    std::size_t heldNotes = 0;
};

} // namespace varnox
