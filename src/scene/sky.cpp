#include "engine/scene.h"
#include "engine/sprite.h"
#include "menus/cloud.h"
#include "menus/cloud_generator.h"
#include "scene/canvas.h"
#include "scene/effects.h"
#include "scene/palette.h"
#include "scene/screens.h"

#include <algorithm>
#include <array>

namespace varnox {
namespace {

constexpr std::array SHAPES{"cloud_1", "cloud_2", "cloud_3", "cloud_4"};
constexpr Vec2 CLOUD_SIZE{3.2f, 2};
/// Clouds begin and end this far from the middle, out of sight in any portrait window.
constexpr float SKY_EDGE = canvas::WIDTH / 2 + 400;
constexpr float CLOUD_BAND = 620;
constexpr float FADE_DISTANCE = 1;

struct EarlyCloud {
    canvas::Spot Place;
    float Scale;
    float Alpha;
    float Speed;
};
/// Already there at the start, since the first generated cloud takes seconds to drift into view.
constexpr std::array<EarlyCloud, SHAPES.size()> EARLY_CLOUDS{{{{-360, 150}, 0.95f, 0.95f, 0.45f},
                                                              {{330, 520}, 0.7f, 0.7f, 0.55f},
                                                              {{-400, 1760}, 0.85f, 0.9f, 0.4f},
                                                              {{120, 1840}, 0.6f, 0.8f, 0.5f}}};

ObjectTemplate CloudTemplate(const char* shape) {
    return [shape](SceneObject& cloud) {
        cloud.Name = "Cloud";
        cloud.Add<Sprite>(Picture{shape}, CLOUD_SIZE);
        cloud.Add<Cloud>();
        // A wide window shows the sky's edges, where a cloud should not just appear or vanish.
        cloud.Add<EveryFrame>([&cloud] {
            const float fromMiddle = std::abs(cloud.WorldPosition().x - canvas::IN_WORLD.Position.x);
            cloud.Opacity = std::clamp((SKY_EDGE / canvas::CELL - fromMiddle) / FADE_DISTANCE, 0.0f, 1.0f);
        });
    };
}

} // namespace

void BuildSky(SceneObject& world) {
    world.Name = "Sky";
    world.Add<Drawing>([](const Pen& pen) { pen.FillScreen(palette::SKY_TOP, palette::SKY_BOTTOM); });

    SceneObject& end = world.AddChild("CloudEnd");
    end.SetWorldPosition(canvas::ToWorld({SKY_EDGE, CLOUD_BAND}));
    SceneObject& start = world.AddChild("CloudGenerator");
    start.SetWorldPosition(canvas::ToWorld({-SKY_EDGE, CLOUD_BAND}));
    CloudGenerator& generator = start.Add<CloudGenerator>();
    generator.endPoint = end;

    for (std::size_t i = 0; i < SHAPES.size(); ++i) {
        generator.clouds.push_back(CloudTemplate(SHAPES[i]));

        const EarlyCloud& early = EARLY_CLOUDS[i];
        SceneObject& cloud = Scene::Create(generator.clouds.back(), world);
        cloud.Local = {.Position = canvas::ToWorld(early.Place), .Scale = Vec3(early.Scale)};
        cloud.Get<Sprite>()->Tint = WHITE.Faded(early.Alpha);
        cloud.Get<Cloud>()->StartFloating(early.Speed, end.WorldPosition().x);
    }
}

} // namespace varnox
