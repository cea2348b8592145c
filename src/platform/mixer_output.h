#pragma once

#include "platform/limiter.h"
#include "platform/sdl.h"

#include <SDL_mixer.h>

#include <atomic>
#include <span>
#include <vector>

namespace varnox {

/// The open sound device and its numbered channels. SDL_mixer allows one at a time.
///
/// SDL_mixer adds its channels up in 16 bits, where a few loud ones clip. So each channel is diverted to
/// a bus that has no such limit, and what is heard is that bus, through a limiter.
class MixerOutput {
public:
    /// Throws std::runtime_error when there is no device to open.
    MixerOutput(int bufferSize, int channelCount);

    /// Replaces what the channel was playing. The samples are not copied.
    void Play(int channel, std::span<const std::byte> samples, bool loop);
    /// Ends the channel's sound just slowly enough not to click.
    void FadeOut(int channel);
    bool IsPlaying(int channel) const;

private:
    /// Keeps the device open, and its thread calling back.
    struct Device {
        explicit Device(int bufferSize);
        Device(const Device&) = delete;
        Device& operator=(const Device&) = delete;
        ~Device();
    };

    struct Channel {
        Mix_Chunk Chunk{};
        std::atomic<bool> IsFadingOut = false;
        float Gain = 1;
        /// How much of the bus this channel has filled: at its seam, a loop arrives in two pieces.
        std::size_t Filled = 0;
    };

    // These two run on the device's thread.
    static void DivertToBus(int channel, void* stream, int bytes, void* self);
    static void PlayBus(void* self, Uint8* stream, int bytes);

    std::vector<Channel> channels;
    std::vector<float> bus;
    Limiter limiter;
    SdlSubsystem subsystem;
    /// Last, so that its thread has ended before anything that it uses is destroyed.
    Device device;
};

} // namespace varnox
