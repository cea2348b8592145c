#pragma once

#include "engine/service.h"

#include <cstdint>
#include <string>

namespace varnox {

/// The name of one of the game's sounds.
using SoundClip = std::string;

enum class SpeakerMode { Mono, Stereo };

struct AudioConfiguration {
    SpeakerMode Speakers = SpeakerMode::Mono;
    /// In samples. A request: the device may round it up.
    int BufferSize = 0;
    int SampleRate = 0;
    /// How many sounds are heard at once.
    int RealVoices = 0;
    /// How many sounds the game expects to ask for at once. Those beyond the real voices are silent.
    int VirtualVoices = 0;

    bool operator==(const AudioConfiguration&) const = default;
};

/// Where sounds go. Game code plays them through a `SoundSource`.
class AudioDevice : public Service<AudioDevice> {
public:
    /// One playing of one clip. Never 0, and never handed out twice.
    using Voice = std::uint64_t;

    virtual Voice Play(const SoundClip& clip, bool loop) = 0;
    /// Stopping a voice that has ended does nothing.
    virtual void Stop(Voice voice) = 0;

    virtual AudioConfiguration Configuration() const = 0;
    /// Stops every voice and applies the configuration. False when it cannot be applied.
    virtual bool Reset(const AudioConfiguration& configuration) = 0;
};

} // namespace varnox
