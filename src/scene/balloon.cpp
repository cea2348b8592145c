/*
 * Gives a letter tile its look in two ways, as sprites and a label on a scene object or as direct
 * strokes of a pen, with the pictures and LetterStyle shared so that both match.
 */
#include "scene/balloon.h"

#include "engine/sprite.h"

namespace varnox {
namespace {

constexpr const char* BODY = "balloon";
constexpr const char* SHINE = "balloon_shine";

TextStyle LetterStyle(float balloonSize) {
    return {.Size = 0.6f * balloonSize, .Ink = WHITE, .Outline = Colour::Hex(0x0b1238)};
}

} // namespace

Label& AddBalloon(SceneObject& object, float size) {
    object.Add<Sprite>(Picture{BODY}, Vec2(size));
    SceneObject& face = object.AddChild("Face");
    face.Add<Sprite>(Picture{SHINE}, Vec2(size));
    return face.Add<Label>("", LetterStyle(size));
}

void DrawBalloon(const Pen& pen, Vec2 centre, float size, Colour colour, char letter) {
    const Rect box = Rect::Around(centre, Vec2(size));
    pen.DrawPicture(BODY, box, colour);
    pen.DrawPicture(SHINE, box);
    // The length of 1 is given because a lone char has no terminating zero.
    pen.DrawText({&letter, 1}, centre, LetterStyle(size));
}

} // namespace varnox
