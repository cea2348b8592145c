/*
 * Watches the clouds and letters of the title screen over many seconds of game time, before and
 * after rounds. WatchBirths steps frame by frame, counts the new children of a generator and hands
 * each to the test together with its speed. Rates and ranges are checked with some slack because
 * they are random, and the number of children left at the end shows that old ones are removed.
 * PlayARound goes into a round and back to the menu.
 */
#include "board/round.h"

#include <set>

namespace varnox::test {
namespace {

auto Between(float least, float most) {
    return testing::AllOf(testing::Ge(least - 0.01f), testing::Le(most + 0.01f));
}

struct Title : Round {
    /// Gives each child that the object gains within so many seconds, a frame old, and its velocity.
    int WatchBirths(
        std::string_view parent, float seconds,
        const std::function<void(const SceneObject&, Vec3)>& look = [](auto&, auto) {}) {
        // The object must have a child already, as the last one is looked at straight away. New
        // children are told by a change of the last one, so two births within a frame would count
        // as one.
        const auto& children = Find(parent).Children();
        int births = 0;
        Handle<SceneObject> youngest = *children.back();
        for (int frame = 0; static_cast<float>(frame) * FRAME < seconds; ++frame) {
            const bool isNew = children.back().get() != youngest.Get();
            youngest = *children.back();
            // Taken before the frame and compared after it, which gives the velocity from one
            // frame of movement.
            const Vec3 before = youngest->WorldPosition();
            Frame();
            if (isNew) {
                ++births;
                look(*youngest, (youngest->WorldPosition() - before) / FRAME);
            }
        }
        return births;
    }

    void PlayARound() {
        Play(LevelWith());
        FinishRound();
        Reply("OK");
        Tap("OK");
    }
};

TEST_F(Title, CloudsOfEveryShapeKeepComingAfterARoundAndAreGoneAtTheEnd) {
    PlayARound();
    const SceneObject& generator = Find("CloudGenerator");
    std::set<std::string> shapes;
    const int clouds = WatchBirths("CloudGenerator", 185, [&](const SceneObject& cloud, Vec3 velocity) {
        shapes.insert(cloud.Get<Sprite>()->Picture.Name);
        EXPECT_THAT(cloud.Local.Position.y, Between(-5, 5));
        EXPECT_THAT(cloud.Local.Scale.x, Between(0.5f, 1.1f));
        EXPECT_THAT(cloud.Get<Sprite>()->Tint.A, Between(0.6f, 1));
        EXPECT_THAT(velocity.x, Between(0.4f, 0.8f));
    });
    // A cloud every 3.7 seconds on average makes 50 in 185 seconds.
    EXPECT_NEAR(clouds, 185 / 3.7, 5);
    EXPECT_EQ(shapes.size(), 4);
    EXPECT_LT(generator.Children().size(), 15);
}

TEST_F(Title, OneStreamOfLettersRisesAfterAnyNumberOfRounds) {
    for (int round = 0; round < 3; ++round) {
        // Looked up again in each turn, because the round in between leaves the menu.
        const SceneObject& spawner = Find("TitleLetterSpawner");
        const int letters =
            WatchBirths("TitleLetterSpawner", 30, [&](const SceneObject& letter, Vec3 velocity) {
                EXPECT_THAT(letter.WorldPosition().x - spawner.WorldPosition().x, Between(-3, 3));
                EXPECT_THAT(velocity.y, Between(4, 5.5f));
                const bool isBonus = letter.Children()[0]->Get<Label>()->Text.find_first_of("QXZJK") == 0;
                EXPECT_EQ(letter.Get<Sprite>()->Tint == tile_colour::PURPLE, isBonus);
            });
        // About 234 letters are expected; a second stream left over from an earlier round would
        // bring about twice as many.
        EXPECT_NEAR(letters, 30 / 0.128, 25) << "each wait ends on a frame";
        EXPECT_LT(spawner.Children().size(), 60);
        PlayARound();
    }
}

} // namespace
} // namespace varnox::test
