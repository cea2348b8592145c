#pragma once

#include "engine/audio.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace varnox {

class MixerOutput;

/// Plays the built-in sounds on the machine's sound device, which it opens when the first is played.
/// Without a device it logs one line and is silent.
class MixerAudio : public AudioDevice {
public:
    MixerAudio();
    ~MixerAudio() override;

    /// Throws std::out_of_range for a clip that the game does not have.
    Voice Play(const SoundClip& clip, bool loop) override;
    void Stop(Voice voice) override;

    AudioConfiguration Configuration() const override { return configuration; }
    /// The speakers and the sample rate are those of the sounds, and cannot be changed.
    bool Reset(const AudioConfiguration& wanted) override;

private:
    /// What a channel was last given to play.
    struct Playing {
        Voice Id = 0;
        /// In bytes; a loop is longer than anything.
        std::size_t Length = 0;
    };

    bool Open();
    std::optional<int> ChannelFor(std::size_t length) const;

    AudioConfiguration configuration;
    std::unique_ptr<MixerOutput> output;
    bool hasNoDevice = false;
    std::vector<Playing> channels;
    Voice lastVoice = 0;
};

} // namespace varnox
