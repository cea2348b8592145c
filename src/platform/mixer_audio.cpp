/*
 * Gives each sound a voice number, then finds it a channel and hands its bytes to the output. The
 * device is opened by the first Play, not by the constructor, and Reset closes it so that the next
 * Play opens it with the new settings. The channels list runs parallel to the output's channels
 * and is empty whenever there is no output, which is what lets Stop run without checking for a
 * device.
 */
#include "platform/mixer_audio.h"

#include "engine/log.h"
#include "platform/assets.h"
#include "platform/mixer_output.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>

namespace varnox {
namespace {

/// 16 ms. With less, a busy machine is late with the next buffer and the sound crackles.
constexpr int SMALLEST_BUFFER = 512;
constexpr int LARGEST_BUFFER = 2048;
constexpr int REAL_VOICES = 32;
constexpr int VIRTUAL_VOICES = 512;
constexpr std::size_t ENDLESS = std::numeric_limits<std::size_t>::max();

} // namespace

MixerAudio::MixerAudio()
    : configuration{SpeakerMode::Mono, SMALLEST_BUFFER, SAMPLE_RATE, REAL_VOICES, VIRTUAL_VOICES} {}

MixerAudio::~MixerAudio() = default;

AudioDevice::Voice MixerAudio::Play(const SoundClip& clip, bool loop) {
    const std::span<const std::byte> samples = Asset("sounds/" + clip + ".pcm");
    // Numbers start at 1, so they differ from the 0 of a channel that has played nothing. The
    // caller gets one even if the sound is dropped.
    const Playing playing{++lastVoice, loop ? ENDLESS : samples.size()};
    if (!Open())
        return playing.Id;
    if (const std::optional<int> channel = ChannelFor(playing.Length)) {
        channels[*channel] = playing;
        output->Play(*channel, samples, loop);
    }
    return playing.Id;
}

void MixerAudio::Stop(Voice voice) {
    for (int channel = 0; channel < std::ssize(channels); ++channel) {
        if (channels[channel].Id == voice)
            output->FadeOut(channel);
    }
}

bool MixerAudio::Reset(const AudioConfiguration& wanted) {
    // The device is closed before the request is judged, so a refusal also silences whatever was
    // playing, but keeps the old configuration.
    output.reset();
    channels.clear();
    if (wanted.Speakers != SpeakerMode::Mono || wanted.SampleRate != SAMPLE_RATE || wanted.RealVoices < 1 ||
        wanted.BufferSize > LARGEST_BUFFER)
        return false;
    configuration = wanted;
    const auto bufferSize = static_cast<unsigned>(std::max(wanted.BufferSize, SMALLEST_BUFFER));
    // Rounds up to a power of two: 600 becomes 1024, and 0 has already become 512. The limit is
    // itself a power of two, so rounding cannot pass it.
    configuration.BufferSize = static_cast<int>(std::bit_ceil(bufferSize));
    return true;
}

bool MixerAudio::Open() {
    if (!output && !hasNoDevice) {
        try {
            output = std::make_unique<MixerOutput>(configuration.BufferSize, configuration.RealVoices);
            channels.resize(configuration.RealVoices);
        } catch (const std::runtime_error& error) {
            // Nothing clears this, so one failure stops further attempts and the line is logged
            // once.
            hasNoDevice = true;
            Log::Line(fmt::format("No sound device, so the game is silent: {}", error.what()));
        }
    }
    return output != nullptr;
}

std::optional<int> MixerAudio::ChannelFor(std::size_t length) const {
    for (int channel = 0; channel < std::ssize(channels); ++channel) {
        if (!output->IsPlaying(channel))
            return channel;
    }
    // One pop among dozens is not missed; a fanfare or a tune would be.
    const auto shortest = std::ranges::min_element(channels, {}, &Playing::Length);
    // Only a strictly shorter sound gives way. With 4000 and 9000 bytes playing, a clip of 6000
    // takes the first channel and one of 4000 is dropped. A loop counts as endless, so it is never
    // displaced. Reset insists on at least one voice, so there is an element to look at.
    if (shortest->Length < length)
        return static_cast<int>(shortest - channels.begin());
    return std::nullopt;
}

} // namespace varnox
