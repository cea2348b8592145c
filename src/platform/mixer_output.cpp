#include "platform/mixer_output.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace varnox {
namespace {

constexpr float FADE_SECONDS = 0.02f;
constexpr float FADE_PER_SAMPLE = 1 / (FADE_SECONDS * SAMPLE_RATE);
/// A faded channel is freed by the clock, so this leaves room for a device that is running late.
constexpr int FADED_AFTER_MILLISECONDS = 100;
constexpr int MONO = 1;
constexpr int FOR_EVER = -1;
constexpr int EVERY_CHANNEL = -1;
/// SDL converts the mix to whatever the device wants, so the clips are played as they are.
constexpr int NO_FORMAT_CHANGES = 0;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// On a machine with no sound card, ALSA would print a screenful of complaints.
void HushAlsa() {
    using SetHandler = int (*)(decltype(&IgnoreAlsaError));
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<SetHandler>(setHandler)(IgnoreAlsaError);
}

SdlSubsystem StartAudio() {
    HushAlsa();
    return {SDL_INIT_AUDIO, "start the sound system"};
}

std::span<Sample> SamplesOf(void* stream, int bytes) {
    return {static_cast<Sample*>(stream), static_cast<std::size_t>(bytes) / sizeof(Sample)};
}

} // namespace

MixerOutput::Device::Device(int bufferSize) {
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, MONO, bufferSize, nullptr, NO_FORMAT_CHANGES) != 0)
        throw std::runtime_error(Mix_GetError());
}

MixerOutput::Device::~Device() {
    // The channels first: with nothing to empty the bus, they would overrun it.
    Mix_HaltChannel(EVERY_CHANNEL);
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
}

MixerOutput::MixerOutput(int bufferSize, int channelCount)
    : channels(channelCount), bus(bufferSize), subsystem(StartAudio()), device(bufferSize) {
    Mix_AllocateChannels(channelCount);
    Mix_SetPostMix(PlayBus, this);
}

void MixerOutput::Play(int channel, std::span<const std::byte> samples, bool loop) {
    // Once it is halted, the device's thread leaves the channel's chunk and gain alone.
    Mix_HaltChannel(channel);
    Channel& state = channels[channel];
    // SDL_mixer only reads a chunk's samples, though its type does not say so.
    state.Chunk = {.abuf = reinterpret_cast<Uint8*>(const_cast<std::byte*>(samples.data())),
                   .alen = static_cast<Uint32>(samples.size()),
                   .volume = MIX_MAX_VOLUME};
    state.IsFadingOut = false;
    // A loop begins in the middle of its own tail, so it has to be faded in.
    state.Gain = loop ? 0 : 1;
    Mix_RegisterEffect(channel, DivertToBus, nullptr, this);
    Mix_PlayChannel(channel, &state.Chunk, loop ? FOR_EVER : 0);
}

void MixerOutput::FadeOut(int channel) {
    if (!channels[channel].IsFadingOut.exchange(true))
        Mix_ExpireChannel(channel, FADED_AFTER_MILLISECONDS);
}

bool MixerOutput::IsPlaying(int channel) const {
    return Mix_Playing(channel) != 0;
}

void MixerOutput::DivertToBus(int channel, void* stream, int bytes, void* self) {
    MixerOutput& output = *static_cast<MixerOutput*>(self);
    Channel& state = output.channels[channel];
    const float fade = state.IsFadingOut ? -FADE_PER_SAMPLE : FADE_PER_SAMPLE;
    for (const Sample sample : SamplesOf(stream, bytes)) {
        state.Gain = std::clamp(state.Gain + fade, 0.0f, 1.0f);
        output.bus[state.Filled++] += state.Gain * sample;
    }
}

void MixerOutput::PlayBus(void* self, Uint8* stream, int bytes) {
    MixerOutput& output = *static_cast<MixerOutput*>(self);
    const std::span<Sample> samples = SamplesOf(stream, bytes);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = output.limiter.Process(std::exchange(output.bus[i], 0.0f));
    for (Channel& state : output.channels)
        state.Filled = 0;
}

} // namespace varnox
