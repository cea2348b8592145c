#pragma once

#include "support/hands.h"

#include <gmock/gmock.h>

namespace varnox::test {

/// Writes the steps that it gets into a diary, and does what the test has set for each.
struct Witness : Component {
    explicit Witness(std::vector<std::string>& diary) : Diary(diary) {}

    std::vector<std::string>& Diary;
    std::map<std::string, std::function<void()>> On;

    void Note(const std::string& step) {
        Diary.push_back(Object().Name + " " + step);
        if (On.contains(step))
            On[step]();
    }
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnFrame(float) override { Note("frame"); }
    void OnPress() override { Note("press"); }
    void OnDrag() override { Note("drag"); }
    void OnRelease() override { Note("release"); }
};

/// An empty scene whose world unit is one pixel.
struct Stage : testing::Test, Hands {
    FakeScreen Display;
    FakeAudio Speakers;
    std::vector<std::string> Diary;
    Scene World;

    Stage() { World.MainCamera.View = Rect::Centred(Display.Pixels); }
    Scene& GetScene() override { return World; }

    SceneObject& Make(std::string name, Vec2 position = {0, 0}) {
        SceneObject& object = World.Root().AddChild(std::move(name));
        object.Local.Position = {position, 0};
        return object;
    }

    std::vector<std::string> ReadDiary() { return std::exchange(Diary, {}); }
};

MATCHER_P(IsNear, expected, "") {
    const auto gap = glm::abs(arg - expected);
    *result_listener << "is (" << arg.x << ", " << arg.y << ")";
    return gap == glm::min(gap, 0.001f);
}

} // namespace varnox::test
