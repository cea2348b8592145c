/*
 * Colours a letter tile and lifts it until it passes its end height, where it destroys itself.
 * StartFloating must come before the first frame: EndPosY begins at 0, and a tile above that would
 * vanish.
 */
#include "menus/title_tile.h"

#include "board/tile_colours.h"
#include "engine/label.h"
#include "engine/scene_object.h"
#include "engine/sprite.h"

namespace varnox {

void TitleTile::OnCreate() {
    Image = Object().Get<Sprite>();
}

void TitleTile::Init(char letter) {
    Text->Text = letter;
    Image->Tint = ColourOf(DrawKindOfRandomTile(letter));
}

void TitleTile::StartFloating(float speed, float endPosY) {
    Speed = speed;
    EndPosY = endPosY;
}

void TitleTile::OnFrame(float frameSeconds) {
    Object().Translate({0, Speed * frameSeconds, 0});
    if (Object().WorldPosition().y > EndPosY)
        Object().Destroy();
}

} // namespace varnox
