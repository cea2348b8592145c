/*
 * Implements the engine's screen, audio and painter interfaces by keeping what they are told in
 * public fields, which tests read and may set. Nothing happens by itself: a sound counts as
 * playing until Stop or Reset, and the painter keeps texts and pictures in drawing order but
 * ignores boxes, gradients and clips.
 */
#pragma once

#include "engine/audio.h"
#include "engine/painter.h"
#include "engine/screen.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

// Stand-ins for the screen and the speakers, which remember what the game showed and played.

namespace varnox::test {

struct FakeScreen : Screen {
    Vec2 Pixels{1080, 1920};
    bool IsPortrait = false;
    bool IsTyping = false;

    Vec2 Size() const override { return Pixels; }
    void SetPortrait() override { IsPortrait = true; }
    void SetTyping(bool typing) override { IsTyping = typing; }
};

struct FakeAudio : AudioDevice {
    /// Every clip that was started, in order.
    std::vector<SoundClip> Started;
    /// No clip ends by itself.
    std::map<Voice, SoundClip> Unstopped;
    AudioConfiguration Applied{SpeakerMode::Stereo, 1024, 48000, 32, 512};

    // Compares clips, not voices: with two voices on one clip, it stays true until both are
    // stopped.
    bool IsPlaying(const SoundClip& clip) const {
        return std::ranges::any_of(Unstopped, [&](const auto& voice) { return voice.second == clip; });
    }

    // The loop flag is ignored, so a sound played once also stays in Unstopped until it is
    // stopped.
    Voice Play(const SoundClip& clip, bool /*loop*/) override {
        Started.push_back(clip);
        // Counts up before use, so the first voice is 1 and 0 is never given out. Reset does not
        // rewind the count, so an old voice cannot match a newer sound.
        Unstopped[++lastVoice] = clip;
        return lastVoice;
    }
    // Stopping an unknown or already stopped voice does nothing.
    void Stop(Voice voice) override { Unstopped.erase(voice); }
    AudioConfiguration Configuration() const override { return Applied; }
    // Accepts every configuration and silences all voices, but keeps Started as the full history.
    bool Reset(const AudioConfiguration& configuration) override {
        Applied = configuration;
        Unstopped.clear();
        return true;
    }

private:
    Voice lastVoice = 0;
};

/// Every byte of a text is half an em wide.
struct FakePainter : Painter {
    std::vector<std::string> Texts;
    // Runs parallel to Texts: the same index is the same call.
    std::vector<float> TextSizes;
    std::vector<std::string> Pictures;

    void SetClip(const Rect&) override {}
    void FillBox(const Rect&, float, Colour) override {}
    void FillGradient(const Rect&, Colour, Colour) override {}
    void DrawPicture(std::string_view name, const Rect&, float, Colour, bool) override {
        Pictures.emplace_back(name);
    }
    void DrawText(std::string_view line, Vec2, const TextStyle& style, bool) override {
        Texts.emplace_back(line);
        TextSizes.push_back(style.Size);
    }
    // "HELLO" is 2.5 ems wide; a letter of two bytes counts as one em.
    float MeasureText(std::string_view line) override { return static_cast<float>(line.size()) / 2; }
};

} // namespace varnox::test
