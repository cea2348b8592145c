/*
 * Runs short recipes through the reader and the synthesiser together and checks the samples or the
 * error that come out. SoundOf puts a plain sine instrument before each recipe, so a test can
 * write a track at once. Pitch is measured by counting cycles within one second of sound.
 */
#include "sounds/recipe_reader.h"
#include "sounds/synthesiser.h"
#include "support/samples.h"

#include <gmock/gmock.h>

#include <sstream>

namespace varnox::test {
namespace {

// One reader takes both texts, so the instrument is known to the tune, while errors in the tune
// count lines from its own start.
Samples SoundOf(const std::string& recipe) {
    // A decay of 60 seconds keeps a note nearly steady.
    std::istringstream instruments("instrument sine \n partial 1 1 60 \n release 0.1");
    std::istringstream text(recipe);
    RecipeReader reader;
    reader.Read(instruments, "instruments");
    reader.Read(text, "tune");
    return Synthesise(reader.Result());
}

std::span<const Sample> Second(const Samples& sound, std::size_t second) {
    return std::span(sound).subspan(second * SAMPLE_RATE, SAMPLE_RATE);
}

// Counts the upward crossings of zero. A cycle cut off at either end of the span may be missed,
// hence the tolerance of 1 in the tests.
int CyclesIn(std::span<const Sample> sound) {
    int cycles = 0;
    for (std::size_t i = 1; i < sound.size(); ++i)
        cycles += sound[i - 1] < 0 && sound[i] >= 0;
    return cycles;
}

TEST(Synthesiser, PlaysNotesAtTheirPitchAndTime) {
    // Each step lasts 4 / 4 = 1 second: A4 sounds from 0 to 2, Bb5 from 3 over the bar line to 5,
    // and F#3 from 6 to 7. The closing rest adds nothing, so the sound ends with the release at
    // 7.1 seconds.
    const Samples sound = SoundOf("peak 0.25 \n bar 4 \n track sine 1 \n | A4 . - Bb5 | . - F#3 - | // end");
    ASSERT_EQ(sound.size(), 71u * SAMPLE_RATE / 10);
    EXPECT_NEAR(CyclesIn(Second(sound, 1)), 440, 1);
    // Only the second half is silent for certain, as A4 rings on for 0.1 seconds after its end.
    EXPECT_EQ(PeakOf(Second(sound, 2).last(SAMPLE_RATE / 2)), 0);
    EXPECT_NEAR(CyclesIn(Second(sound, 4)), 932, 1);
    EXPECT_NEAR(CyclesIn(Second(sound, 6)), 185, 1);
    EXPECT_NEAR(PeakOf(sound), FULL_SCALE / 4, 1);
}

TEST(Synthesiser, ALoopRepeatsItsTracksAndCarriesItsTailRoundToTheStart) {
    const Samples sound = SoundOf("loop 2 \n track sine 1 \n | - A4 |");
    ASSERT_EQ(sound.size(), 2u * SAMPLE_RATE);
    // The track starts with a rest, so the loudness here can only be the tail of the note that
    // ends at the loop's end.
    EXPECT_GT(PeakOf(std::span(sound).first(100)), PeakOf(sound) / 2);
    EXPECT_TRUE(std::ranges::equal(Second(sound, 0), Second(sound, 1)));
}

TEST(Synthesiser, LeavesOutAPartialThatWouldAlias) {
    // A6 is 1760 Hz, so the partial at ratio 10 would be at 17600 Hz. The sound must be the same
    // as if it had not been written.
    const std::string instrument = "instrument a \n partial 1 1 1 \n";
    const std::string notes = "track a 1 \n | A6 |";
    EXPECT_EQ(SoundOf(instrument + "partial 10 1 1 \n" + notes), SoundOf(instrument + notes));
}

TEST(Synthesiser, SaysWhereAndWhyARecipeIsBad) {
    const std::pair<const char*, const char*> cases[] = {
        {"\n tempo 120", "tune:2: unknown command 'tempo'"},
        {"peak loud", "tune:1: expected a level from 0 to 1"},
        {"bar 0", "tune:1: expected seconds from 0.0001 to 60"},
        {"peak 0.5 0.6", "tune:1: unexpected '0.6'"},
        {"attack 0.1", "tune:1: 'attack' is outside an instrument"},
        {"instrument sine", "tune:1: there is already an instrument named 'sine'"},
        {"track tuba 1", "tune:1: unknown instrument 'tuba'"},
        {"| C4 |", "tune:1: bars are outside a track"},
        {"track sine 1 \n | C4+H4 |", "tune:2: 'H4' is not a note"},
        {"track sine 1 \n | C4 | D4", "tune:2: the last bar is not closed with '|'"},
        {"track sine 1 \n | C4 | |", "tune:2: a bar is empty"},
        {"track sine 1 \n bar 2", "tune:2: 'bar' must come before the first track"},
        {"loop 3 \n track sine 1 \n | C4 | D4 |",
         "tune:3: the track that ends here has 2 bars, which do not fill a loop of 3"},
        {"track sine 1 \n | - |", "the recipe makes no sound"},
    };
    for (const auto& bad : cases)
        EXPECT_THAT([&] { SoundOf(bad.first); }, testing::ThrowsMessage<std::runtime_error>(bad.second));
}

} // namespace
} // namespace varnox::test
