/*
 * Keeps the sky supplied with clouds through a chain of routines. `OnStart` notes the starting
 * position before it launches `SpawnCloud`, which makes one cloud, varies its height, size, tint
 * and speed, waits, and launches itself again. After that each cloud moves and removes itself
 * through its `Cloud` component.
 */
#include "menus/cloud_generator.h"

#include "engine/random.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "menus/cloud.h"

namespace varnox {
namespace {

constexpr float HEIGHT_SPREAD = 5;
constexpr float SMALLEST = 0.5f;
constexpr float LARGEST = 1.1f;
constexpr float FAINTEST = 0.6f;
constexpr float SLOWEST = 0.4f;
constexpr float FASTEST = 0.8f;
constexpr float INTERVAL_SPREAD = 1.5f;

} // namespace

void CloudGenerator::OnStart() {
    startPos = Object().WorldPosition();
    StartRoutine(SpawnCloud());
}

Routine CloudGenerator::SpawnCloud() {
    // `clouds` needs at least one template, since `at` throws for an index outside the list.
    SceneObject& cloud =
        Scene::Create(clouds.at(Random::Integer(0, static_cast<int>(clouds.size()))), Object());
    const float y = Random::Real(startPos.y - HEIGHT_SPREAD, startPos.y + HEIGHT_SPREAD);
    cloud.SetWorldPosition({startPos.x, y, startPos.z});
    cloud.Local.Scale = Vec3(Random::Real(SMALLEST, LARGEST));
    cloud.Get<Sprite>()->Tint = WHITE.Faded(Random::Real(FAINTEST, 1));
    cloud.Get<Cloud>()->StartFloating(Random::Real(SLOWEST, FASTEST), endPoint->WorldPosition().x);

    // The wait lies between 3.7 - 1.5 = 2.2 and 3.7 + 1.5 = 5.2 seconds.
    co_await Seconds(Random::Real(spawnInterval - INTERVAL_SPREAD, spawnInterval + INTERVAL_SPREAD));
    StartRoutine(SpawnCloud());
}

} // namespace varnox
