/*
 * Turns the text of recipes into tracks of timed notes, one command per line. Read strips comments
 * and passes each line to ReadCommand, which sets a value, opens an instrument or track, or hands
 * on bars and instrument settings. The reader keeps its state between calls, so several files can
 * build one recipe. EndTrack closes the open track and instrument before a new track and at the
 * end of each file. Helpers throw errors without a place, and Read adds the file and line.
 */
#include "sounds/recipe_reader.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace varnox {
namespace {

/// Each letter stands as many semitones above C as its place in this text.
constexpr std::string_view SCALE = "C D EF G A B";
constexpr double A4_HERTZ = 440;
// Semitones from C0 up to A4, as A is at place 9 of SCALE.
constexpr int A4_SEMITONES = 4 * 12 + 9;
// Above zero, because the sound of a note is worked out by dividing by its attack, release and
// decays.
constexpr double SHORTEST_SECONDS = 0.0001;
constexpr double LONGEST_SECONDS = 60;

// As it does not return, a function such as FrequencyOf may end with it and needs no value after
// it.
template <class... Arguments>
[[noreturn]] void Fail(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    throw std::runtime_error(fmt::format(format, std::forward<Arguments>(arguments)...));
}

std::string ReadName(std::istream& words) {
    std::string name;
    if (!(words >> name))
        Fail("expected the name of an instrument");
    return name;
}

// Fails on a missing word, on text that is no number and outside the range, both ends of which are
// allowed. As an int, "2.5" gives 2 and leaves ".5", which Read then reports as unexpected.
template <class Number = double>
Number ReadNumber(std::istream& words, std::string_view what, double least, double most) {
    Number number{};
    if (!(words >> number) || number < least || number > most)
        Fail("expected {} from {} to {}", what, least, most);
    return number;
}

double ReadSeconds(std::istream& words) {
    return ReadNumber(words, "seconds", SHORTEST_SECONDS, LONGEST_SECONDS);
}

double ReadLevel(std::istream& words) {
    return ReadNumber(words, "a level", 0, 1);
}

double ReadRatio(std::istream& words) {
    return ReadNumber(words, "a ratio", 0.1, 100);
}

double FrequencyOf(std::string_view note) {
    if (note.size() >= 2) {
        // The gaps in SCALE would match a space, but a note comes from a word split at white space
        // and holds none.
        const std::size_t letter = SCALE.find(note.front());
        const std::string_view accidental = note.substr(1, note.size() - 2);
        // 1 for a sharp, -1 for a flat and 0 for anything else, so a longer middle such as "##" is
        // refused below.
        const int shift = (accidental == "#") - (accidental == "b");
        const int octave = note.back() - '0';
        if (letter != std::string_view::npos && (accidental.empty() || shift != 0) && octave >= 0 &&
            octave <= 9) {
            // Bb5 is 5 * 12 + 11 - 1 - 57 = 13 semitones above A4, and 440 * 2^(13/12) is about
            // 932 Hz.
            return A4_HERTZ *
                   std::exp2((octave * 12 + static_cast<int>(letter) + shift - A4_SEMITONES) / 12.0);
        }
    }
    Fail("'{}' is not a note", note);
}

} // namespace

void RecipeReader::Read(std::istream& text, std::string_view fileName) {
    int lineNumber = 0;
    try {
        for (std::string line; std::getline(text, line);) {
            ++lineNumber;
            // Without a "//", find gives npos and substr takes the whole line.
            std::istringstream words(line.substr(0, line.find("//")));
            ReadCommand(words);
            if (std::string extra; words >> extra)
                Fail("unexpected '{}'", extra);
        }
        // Inside the try, so that a track of the wrong length is reported with the last line's
        // number.
        EndTrack();
    } catch (const std::runtime_error& error) {
        Fail("{}:{}: {}", fileName, lineNumber, error.what());
    }
}

void RecipeReader::ReadCommand(std::istream& words) {
    std::string command;
    if (!(words >> command))
        return;
    // Notes already placed were timed with the old bar length, so neither value may change once
    // there is a track.
    if ((command == "bar" || command == "loop") && !recipe.Tracks.empty())
        Fail("'{}' must come before the first track", command);

    if (command == "|") {
        ReadBars(words);
    } else if (command == "track") {
        BeginTrack(words);
    } else if (command == "peak") {
        recipe.Peak = ReadLevel(words);
    } else if (command == "room") {
        recipe.Room = ReadLevel(words);
    } else if (command == "bar") {
        barSeconds = ReadSeconds(words);
    } else if (command == "loop") {
        loopBars = ReadNumber<int>(words, "a number of bars", 1, 100);
    } else if (command == "instrument") {
        openInstrument = ReadName(words);
        if (!instruments.try_emplace(openInstrument).second)
            Fail("there is already an instrument named '{}'", openInstrument);
    } else {
        ReadInstrumentCommand(command, words);
    }
    // Worked out after each command, so `bar` and `loop` may come in either order: "loop 2" and
    // "bar 4" give 8 seconds both ways.
    recipe.LoopLength = loopBars * barSeconds;
}

void RecipeReader::ReadInstrumentCommand(const std::string& command, std::istream& words) {
    // Looked up only when a known command needs it, so an unknown command is reported as such even
    // outside an instrument.
    const auto instrument = [&]() -> Instrument& {
        if (openInstrument.empty())
            Fail("'{}' is outside an instrument", command);
        return instruments.at(openInstrument);
    };

    if (command == "partial") {
        // Braces evaluate their items from left to right, which keeps the reads in the order of
        // the text; the arguments of a plain call would not promise that.
        instrument().Partials.push_back({ReadRatio(words), ReadLevel(words), ReadSeconds(words)});
    } else if (command == "noise") {
        instrument().Noises.push_back({ReadRatio(words), ReadLevel(words), ReadSeconds(words)});
    } else if (command == "attack") {
        instrument().Attack = ReadSeconds(words);
    } else if (command == "release") {
        instrument().Release = ReadSeconds(words);
    } else if (command == "bend") {
        instrument().BendSemitones = ReadNumber(words, "semitones", -48, 48);
        instrument().BendDecay = ReadSeconds(words);
    } else {
        Fail("unknown command '{}'", command);
    }
}

void RecipeReader::BeginTrack(std::istream& words) {
    // Must come before the push, while the track to be closed is still the last one.
    EndTrack();
    const std::string name = ReadName(words);
    if (!instruments.contains(name))
        Fail("unknown instrument '{}'", name);
    recipe.Tracks.push_back({.Timbre = instruments.at(name), .Level = ReadLevel(words)});
}

// ReadCommand has taken the first "|", so each one met here closes a bar. Further lines add bars
// to the same track.
void RecipeReader::ReadBars(std::istream& words) {
    if (recipe.Tracks.empty())
        Fail("bars are outside a track");
    std::vector<std::string> steps;
    for (std::string word; words >> word;) {
        if (word == "|") {
            AddBar(steps);
            steps.clear();
        } else {
            steps.push_back(word);
        }
    }
    if (!steps.empty())
        Fail("the last bar is not closed with '|'");
}

void RecipeReader::AddBar(const std::vector<std::string>& steps) {
    if (steps.empty())
        Fail("a bar is empty");
    std::vector<Note>& notes = recipe.Tracks.back().Notes;
    const double stepSeconds = barSeconds / static_cast<double>(steps.size());
    // Taken from the bar's number, so that rounding in the steps does not build up from bar to
    // bar.
    double start = trackBars * barSeconds;
    for (const std::string& step : steps) {
        if (step == ".") {
            // Lengthens the whole chord struck last, also across a bar line. After a rest, or at
            // the start of a track, no note is held and the step passes in silence.
            for (std::size_t i = notes.size() - heldNotes; i < notes.size(); ++i)
                notes[i].Length += stepSeconds;
        } else if (step == "-") {
            heldNotes = 0;
        } else {
            std::istringstream chord(step);
            heldNotes = 0;
            // "C4+E4" adds two notes with the same start and leaves heldNotes at 2.
            for (std::string note; std::getline(chord, note, '+'); ++heldNotes)
                notes.push_back({start, stepSeconds, FrequencyOf(note)});
        }
        start += stepSeconds;
    }
    ++trackBars;
}

void RecipeReader::EndTrack() {
    // A track without bars is left alone, which also keeps the division below from a zero.
    if (loopBars > 0 && trackBars > 0) {
        if (loopBars % trackBars != 0)
            Fail("the track that ends here has {} bars, which do not fill a loop of {}", trackBars, loopBars);
        std::vector<Note>& notes = recipe.Tracks.back().Notes;
        // A copy, because adding to `notes` may move its storage while the pattern is being read.
        // With a loop of 4 bars, a track of 2 is added once more, 2 bars later.
        const std::vector<Note> pattern = notes;
        for (int bar = trackBars; bar < loopBars; bar += trackBars) {
            for (const Note& note : pattern)
                notes.push_back({note.Start + bar * barSeconds, note.Length, note.Frequency});
        }
    }
    openInstrument.clear();
    // With no bars counted, a second call for the same track does not repeat its notes again.
    trackBars = 0;
    heldNotes = 0;
}

} // namespace varnox
