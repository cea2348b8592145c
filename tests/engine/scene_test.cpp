/*
 * Drives a small scene frame by frame and checks the life of its objects, their placement, the
 * camera and sounds. Witness components write the steps they get into the diary, and ReadDiary()
 * empties it, so an expectation sees just what happened since the last reading.
 */
#include "engine/sound_source.h"
#include "engine/stage.h"

#include <numbers>

namespace varnox::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using SceneTree = Stage;

TEST_F(SceneTree, AllAreCreatedBeforeAnyStartsAndEachStartsOnce) {
    World.Create([this](SceneObject& parent) {
        parent.Name = "parent";
        parent.Add<Witness>(Diary);
        parent.AddChild("child").Add<Witness>(Diary);
        parent.Children()[0]->Hide();
    });
    EXPECT_THAT(ReadDiary(), ElementsAre("parent create", "child create"));
    Frame();
    EXPECT_THAT(ReadDiary(), ElementsAre("parent start", "parent frame"));

    // Showing the child under a hidden parent starts nothing. Its start waits for the first frame
    // in which both are shown, and it comes before the frame step of either; the parent does not
    // start again.
    SceneObject& parent = Find("parent");
    parent.Hide();
    parent.Children()[0]->Show();
    Frame();
    EXPECT_THAT(ReadDiary(), IsEmpty());
    EXPECT_FALSE(IsShown("child"));

    parent.Show();
    Frame();
    EXPECT_THAT(ReadDiary(), ElementsAre("child start", "parent frame", "child frame"));
}

TEST_F(SceneTree, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
    const Handle<SceneObject> soon = Make("soon");
    const Handle<Witness> within = soon->AddChild("within").Add<Witness>(Diary);
    const Handle<SceneObject> later = Make("later");
    soon->Destroy();
    soon->Destroy();
    // This delay outlasts the parent, so the object goes with the parent in the first frame. The
    // last Frame(10) passes the five seconds and must not touch what is gone.
    within->Object().Destroy(5);
    later->Destroy(1);
    EXPECT_TRUE(soon && within);

    Frame(0.5f);
    EXPECT_FALSE(soon || within);
    EXPECT_THROW(soon->Show(), std::logic_error);
    EXPECT_TRUE(later);
    Frame(0.5f);
    EXPECT_FALSE(later);
    Frame(10);
}

TEST_F(SceneTree, AStepMayMakeHideAndDestroyObjects) {
    Witness& busy = Make("busy").Add<Witness>(Diary);
    SceneObject& hidden = Make("hidden").Add<Witness>(Diary).Object();
    // The hundred new children make the list grow while the scene is stepping through it. The
    // function itself is stored in the Witness that it destroys, so it can finish only because
    // destruction waits for the end of the frame.
    busy.On["frame"] = [&] {
        for (int i = 0; i < 100; ++i)
            World.Create([](SceneObject& made) { made.Name = "made"; });
        hidden.Hide();
        busy.Object().Destroy();
    };
    Frame();
    EXPECT_THAT(ReadDiary(), ElementsAre("busy start", "hidden start", "busy frame"));
    // Two objects and a hundred new ones, less the destroyed one, leave 101.
    EXPECT_EQ(World.Root().Children().size(), 101);
}

TEST_F(SceneTree, PlacementsCombineAndSurviveAChangeOfParent) {
    SceneObject& parent = Make("parent", {10, 0});
    parent.Local.Rotation = std::numbers::pi_v<float> / 2;
    parent.Local.Scale = Vec3(2);
    SceneObject& child = Scene::Create([](SceneObject& made) { made.Local.Position = {1, 0, 0}; }, parent);
    // The child's (1, 0) is doubled to (2, 0), turned a quarter to (0, 2) and moved by the
    // parent's (10, 0).
    EXPECT_THAT(child.WorldPosition(), IsNear(Vec3(10, 2, 0)));

    child.Translate({3, 0, 0});
    EXPECT_THAT(child.WorldPosition(), IsNear(Vec3(10, 5, 0))) << "turned, but not scaled";

    SceneObject& adopted = Make("adopted", {4, 4});
    adopted.SetParent(parent);
    EXPECT_EQ(parent.Children().back().get(), &adopted);
    EXPECT_THAT(adopted.WorldPosition(), IsNear(Vec3(4, 4, 0)));
    // The new parent has a scale of 2, so a local scale of 0.5 keeps the object's size in the
    // world at 1.
    EXPECT_THAT(adopted.Local.Scale, IsNear(Vec3(0.5f)));
    EXPECT_EQ(adopted.World().Rotation, 0);
}

TEST_F(SceneTree, TheCameraFitsItsViewIntoAnyScreenAndCentresIt) {
    const Camera camera{{{0, 0}, {9, 16}}};
    // The height is the tighter side: 160 / 16 gives 10 pixels a unit, so the view is 90 wide and
    // starts at (1000 - 90) / 2 = 455. On the tall screen below, the width decides and the view's
    // lower edge lies at 420 + 160 = 580.
    Display.Pixels = {1000, 160};
    const Vec3 corner = camera.WorldToScreenPoint({0, 16, 7});
    EXPECT_THAT(Vec2(corner), IsNear(Vec2(455, 0)));
    EXPECT_THAT(camera.ScreenToWorldPoint(corner), IsNear(Vec3(0, 16, 7)));

    Display.Pixels = {90, 1000};
    EXPECT_THAT(Vec2(camera.WorldToScreenPoint({9, 0, 0})), IsNear(Vec2(90, 580)));
}

TEST_F(SceneTree, ASoundEndsWhenItsObjectIsHiddenOrDestroyed) {
    SceneObject& panel = Make("panel");
    SoundSource& source = panel.AddChild("speaker").Add<SoundSource>("tune", true);
    source.Play();
    source.Play();
    EXPECT_EQ(Speakers.Unstopped.size(), 1);

    panel.Hide();
    source.Play();
    EXPECT_THAT(Speakers.Unstopped, IsEmpty());

    panel.Show();
    source.Play();
    panel.Destroy();
    // The sound stops with the object, which is not destroyed before the frame ends.
    Frame();
    EXPECT_THAT(Speakers.Unstopped, IsEmpty());
}

} // namespace
} // namespace varnox::test
