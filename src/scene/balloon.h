#pragma once

#include "engine/label.h"
#include "engine/pen.h"
#include "engine/scene_object.h"

namespace varnox {

/// Gives an object the look of a tile: its own sprite takes the colour, and a child carries the shine and the
/// letter, whose label this gives back.
Label& AddBalloon(SceneObject& object, float size);

/// The same look, for a tile that is only part of a picture.
void DrawBalloon(const Pen& pen, Vec2 centre, float size, Colour colour, char letter);

} // namespace varnox
