/*
 * Feeds the title screen with rising letters. Each run of SpawnLetter makes one tile, sets it
 * moving, waits a moment and starts the next run, so one call keeps a stream going.
 */
#include "menus/title_letter_spawner.h"

#include "board/letter_functions.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "menus/title_tile.h"

namespace varnox {
namespace {

constexpr float SIDEWAYS_SPREAD = 3;
constexpr float SLOWEST = 4;
constexpr float FASTEST = 5.5f;
constexpr float INTERVAL_SPREAD = 0.1f;

} // namespace

void TitleLetterSpawner::OnStart() {
    startPos = Object().WorldPosition();
    StartRoutine(SpawnLetter());
}

Routine TitleLetterSpawner::SpawnLetter() {
    SceneObject& letter = Scene::Create(LetterTemplate, Object());
    letter.SetWorldPosition(startPos + Vec3(Random::Real(-SIDEWAYS_SPREAD, SIDEWAYS_SPREAD), 0, 0));
    TitleTile& tile = *letter.Get<TitleTile>();
    tile.Init(LetterFunctions::GetRandomWeightedLetter());
    tile.StartFloating(Random::Real(SLOWEST, FASTEST), endPoint->WorldPosition().y);

    // The wait lies between 0.02 and 0.22 seconds (0.12 less or plus 0.1), so a spread above the
    // interval could make it negative.
    co_await Seconds(Random::Real(spawnInterval - INTERVAL_SPREAD, spawnInterval + INTERVAL_SPREAD));
    StartRoutine(SpawnLetter());
}

} // namespace varnox
