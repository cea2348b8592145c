/*
 * Checks what happens over time: routines that wait between their steps, and animations that move
 * or scale an object. Both belong to a host object and end with it. Frame lengths are mostly
 * chosen so that a wait or an animation is caught at an exact point.
 */
#include "engine/stage.h"

namespace varnox::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Routines : Stage {
    Routine Count(std::function<void()> inTheMiddle = [] {}) {
        // A shared_ptr calls its deleter even for a null pointer, so this notes when the routine's
        // locals go, whether it has finished or was cut short. The diary is declared before the
        // scene in Stage and so outlives it, which lets a routine still waiting at the end of a
        // test write here.
        const std::shared_ptr<void> local(nullptr, [this](void*) { Diary.emplace_back("unwound"); });
        Diary.emplace_back("one");
        co_await Seconds(1);
        inTheMiddle();
        Diary.emplace_back("two");
        co_await NextFrame();
        Diary.emplace_back("three");
    }
};

TEST_F(Routines, TheFirstStepRunsInsideTheStartAndEachLaterOneAfterItsWait) {
    Routine routine = Count();
    EXPECT_THAT(ReadDiary(), IsEmpty());
    Make("host").StartRoutine(std::move(routine));
    EXPECT_THAT(ReadDiary(), ElementsAre("one"));
    Frame(0.75f);
    EXPECT_THAT(ReadDiary(), IsEmpty());
    Frame(0.25f);
    EXPECT_THAT(ReadDiary(), ElementsAre("two"));
    // A frame of no length is enough, because NextFrame waits for a frame and not for time.
    Frame(0);
    EXPECT_THAT(ReadDiary(), ElementsAre("three", "unwound"));
}

TEST_F(Routines, HidingOrDestroyingTheHostEndsThemForGood) {
    SceneObject& panel = Make("panel");
    SceneObject& host = panel.AddChild("host");
    host.StartRoutine(Count());
    panel.Hide();
    EXPECT_THAT(ReadDiary(), ElementsAre("one", "unwound"));

    // The host is hidden, so this routine never takes even its first step, and showing the panel
    // does not make up for it.
    host.StartRoutine(Count());
    panel.Show();
    Wait(2);
    EXPECT_THAT(ReadDiary(), IsEmpty());

    host.StartRoutine(Count());
    panel.Destroy();
    Wait(2);
    EXPECT_THAT(ReadDiary(), ElementsAre("one", "unwound"));
}

TEST_F(Routines, OneThatHidesItsOwnHostFinishesItsStep) {
    SceneObject& host = Make("host");
    host.StartRoutine(Count([&] {
        // The routine cannot be torn down while it is running. It gets as far as its next wait, so
        // "two" is written but "three" is not, and showing the host again does not save it.
        host.Hide();
        host.Show();
    }));
    Wait(2);
    EXPECT_THAT(ReadDiary(), ElementsAre("one", "two", "unwound"));
}

using Animations = Stage;

TEST_F(Animations, EachEasingTakesItsOwnWayToTheSameGoal) {
    // Half-way through, InExpo has covered 2 to the power of -5, or 1/32 of the way, and the
    // default easing 3/4 of it. The long second frame must land exactly on the goal and not beyond
    // it.
    for (const auto& [ease, halfWay] :
         {std::pair{Ease::Linear, 16.0f}, {Ease::InExpo, 1}, {Animation().Easing, 24}}) {
        SceneObject& object = Make("object");
        object.AnimateWorldPosition({32, 0, 0}, {2, ease});
        Frame(1);
        EXPECT_FLOAT_EQ(object.WorldPosition().x, halfWay);
        Frame(5);
        EXPECT_EQ(object.WorldPosition().x, 32);
    }
}

TEST_F(Animations, AYoyoComesBackAndCompletesOnce) {
    SceneObject& object = Make("object");
    int completions = 0;
    // Four legs of one second go 1, 3, 1, 3, 1. The loop stops at 3.5 seconds, in the middle of
    // the last leg, and the frame of 0.8 then runs past the end.
    object.AnimateScale(3, {1, Ease::Linear, 4, [&] { ++completions; }});
    for (const float scale : {2.0f, 3.0f, 2.0f, 1.0f, 2.0f, 3.0f, 2.0f}) {
        Frame(0.5f);
        EXPECT_EQ(object.Local.Scale, Vec3(scale));
    }
    EXPECT_EQ(completions, 0);
    Frame(0.8f);
    Frame(1);
    EXPECT_EQ(object.Local.Scale, Vec3(1));
    EXPECT_EQ(completions, 1);
}

TEST_F(Animations, OneAxisMovesAloneAndADestroyedObjectCallsNobodyBack) {
    SceneObject& object = Make("object");
    // The callback would fail the test: the object is destroyed at half time, and the wait goes
    // well past the two seconds.
    object.AnimateWorldY(10, {.Duration = 2, .Easing = Ease::Linear, .OnComplete = [] { ADD_FAILURE(); }});
    object.SetWorldPosition({7, 0, 3});
    Frame(1);
    EXPECT_EQ(object.WorldPosition(), Vec3(7, 5, 3));
    object.Destroy();
    Wait(3);
}

} // namespace
} // namespace varnox::test
