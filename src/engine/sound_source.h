#pragma once

#include "engine/audio.h"
#include "engine/component.h"

#include <utility>

namespace varnox {

/// Plays one clip at a time, for as long as its object is shown.
class SoundSource : public Component {
public:
    explicit SoundSource(SoundClip clip = {}, bool loops = false) : Clip(std::move(clip)), Loops(loops) {}

    SoundClip Clip;
    bool Loops;

    /// From the beginning, also when it is playing already.
    void Play() {
        Stop();
        if (IsShown())
            voice = AudioDevice::Current().Play(Clip, Loops);
    }

    void Stop() {
        if (voice != 0)
            AudioDevice::Current().Stop(std::exchange(voice, 0));
    }

private:
    void OnHidden() override { Stop(); }

    AudioDevice::Voice voice = 0;
};

} // namespace varnox
