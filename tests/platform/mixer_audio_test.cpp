/*
 * Plays sounds through a real MixerAudio whose output SDL writes to a file, then checks the
 * samples that arrive there. The fixture picks the driver and the file through the environment. A
 * test starts sounds, and Listen waits for the file to grow before it reads the whole of it back.
 * Holds then looks for a clip's exact samples, or PeakOf measures how loud the mix became. The
 * last test swaps in a driver name that SDL does not have.
 */
#include "platform/mixer_audio.h"

#include "platform/limiter.h"
#include "support/fake_services.h"
#include "support/samples.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace varnox::test {
namespace {

/// Hears the real mix: SDL's "disk" driver writes to a file what a sound card would be sent.
class Speaker : public testing::Test {
protected:
    // This body runs after `audio` has been built. That is early enough because the device is
    // opened only at the first sound.
    Speaker() {
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), true);
    }

    /// Waits until this much more has been played, and gives all that has been.
    Samples Listen(double seconds) const {
        const auto bytes = static_cast<std::size_t>(seconds * SAMPLE_RATE) * sizeof(Sample);
        // Counts from the present size, so what was played before does not shorten the wait.
        // `file_size` throws when there is no file, so a sound must have been played first.
        const auto wanted = std::filesystem::file_size(recording) + bytes;
        while (std::filesystem::file_size(recording) < wanted)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const std::string heard = ContentsOf(recording);
        return SamplesOf(std::as_bytes(std::span(heard)));
    }

    // The match is sample for sample, so any change of volume or any mixed-in sound makes it fail.
    static bool Holds(const Samples& heard, const Samples& sound) {
        return std::search(heard.begin(), heard.end(), sound.begin(), sound.end()) != heard.end();
    }

    TemporaryFolder folder;
    // Declared between the folder and the audio: the path needs the folder, and the audio is
    // destroyed before the folder is removed.
    const std::filesystem::path recording = folder.Path / "recording.pcm";
    MixerAudio audio;
};

TEST_F(Speaker, OpensAtTheFirstSoundAndPlaysItUnchanged) {
    AudioConfiguration wanted = audio.Configuration();
    wanted.BufferSize = 64;
    EXPECT_TRUE(audio.Reset(wanted));
    // A size of 64 is raised to 512 rather than refused, so callers must read back what they got.
    EXPECT_EQ(audio.Configuration().BufferSize, 512);
    EXPECT_FALSE(std::filesystem::exists(recording));

    audio.Play("pop_1", false);
    EXPECT_TRUE(Holds(Listen(0.5), Sound("pop_1")));
}

TEST_F(Speaker, ALoopRunsWithoutAGapUntilItIsStopped) {
    const AudioDevice::Voice voice = audio.Play("fail", true);
    Samples twice = Sound("fail");
    std::ranges::copy(Sound("fail"), std::back_inserter(twice));
    // Two copies end to end must match exactly, so even one silent sample at the seam would fail.
    EXPECT_TRUE(Holds(Listen(1.8), twice));

    audio.Stop(voice);
    const Samples heard = Listen(0.6);
    // Only the last quarter of a second must be silent, which leaves time for sound already
    // buffered to drain.
    EXPECT_EQ(PeakOf(std::span(heard).last(SAMPLE_RATE / 4)), 0);
}

TEST_F(Speaker, StoppingAVoiceThatHasEndedLeavesItsSuccessorPlaying) {
    const AudioDevice::Voice ended = audio.Play("pop_1", false);
    Listen(0.5);
    audio.Play("fail", false);
    // If the old voice still matched the channel now playing "fail", this would cut the sound
    // short and the search below would miss it.
    audio.Stop(ended);
    EXPECT_TRUE(Holds(Listen(0.8), Sound("fail")));
}

TEST_F(Speaker, DozensOfPopsOverTheTuneDoNotClip) {
    audio.Play("board_tune", true);
    // The pops are started without a pause, so each batch overlaps: first 12 at once, then 96.
    for (const int pops : {12, 96}) {
        for (int i = 0; i < pops; ++i)
            audio.Play("pop_3", false);
        Listen(0.3);
    }
    const Samples heard = Listen(0.5);
    // The bound is two-sided: a mix that is limited too hard fails as well as one that is too
    // loud.
    EXPECT_NEAR(PeakOf(heard), Limiter::CEILING, 0.02 * FULL_SCALE);
    // A clipped wave would lie along the ceiling; a limited one only touches it.
    EXPECT_LT(std::ranges::count_if(heard, [](Sample s) { return std::abs(s) > Limiter::CEILING - 30; }), 40);
    EXPECT_GT(PeakOf(std::span(heard).last(SAMPLE_RATE / 4)), 0) << "the pops drove the tune out";
}

TEST_F(Speaker, WhenEveryVoiceIsBusyTheLongerSoundIsHeard) {
    AudioConfiguration wanted = audio.Configuration();
    wanted.RealVoices = 1;
    ASSERT_TRUE(audio.Reset(wanted));
    // The long clip stands in the middle, so it must both take the one voice from "pop_1" and keep
    // it from "pop_2".
    for (const char* clip : {"pop_1", "fail", "pop_2"})
        audio.Play(clip, false);
    EXPECT_TRUE(Holds(Listen(0.8), Sound("fail")));
}

TEST_F(Speaker, WithNoDeviceOneLineIsLoggedAndTheGameGoesOn) {
    setenv("SDL_AUDIODRIVER", "absent", true);
    CapturedLog log;
    const AudioDevice::Voice first = audio.Play("menu_tune", true);
    audio.Stop(first);
    EXPECT_TRUE(audio.Reset(audio.Configuration()));
    // Voices go on rising without a device, so callers need no special case for silence.
    EXPECT_GT(audio.Play("pop_1", false), first);
    EXPECT_THAT(log.Lines, testing::ElementsAre(testing::StartsWith("No sound device")));
    EXPECT_THROW(audio.Play("pop_0", false), std::out_of_range);
}

} // namespace
} // namespace varnox::test
