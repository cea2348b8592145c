#pragma once

#include "engine/box.h"
#include "engine/label.h"
#include "engine/scene_object.h"
#include "engine/sound_source.h"
#include "engine/sprite.h"
#include "engine/text_field.h"
#include "scene/canvas.h"
#include "scene/palette.h"

#include <functional>
#include <string>

/// The few parts that every screen is made of. Each adds a child to `parent`; all sizes are in canvas units.
namespace varnox::kit {

using canvas::Spot;
using Action = std::function<void()>;

constexpr float CARD_WIDTH = 900;
/// From the middle of a card to where its contents end.
constexpr float CARD_MARGIN = 390;
constexpr float BUTTON_HEIGHT = 128;
/// From one button of a stack to the next.
constexpr float BUTTON_STEP = 152;

SceneObject& Place(SceneObject& parent, std::string name, Spot spot = {});

/// Takes every touch from what lies under it.
SceneObject& Modal(SceneObject& parent, std::string name);
/// A modal panel that also dims what lies under it.
SceneObject& DimmedModal(SceneObject& parent, std::string name);
/// A modal panel beside `replaced`, which is not seen while the panel is shown.
SceneObject& Page(SceneObject& replaced, std::string name);

/// Its origin, from which its contents are placed, is the middle of its top edge.
SceneObject& Card(SceneObject& parent, float top, float height, float width = CARD_WIDTH);
/// A card in the middle of the screen that slides into place when it is shown.
SceneObject& Dialog(SceneObject& parent, float height);
SceneObject& Plate(SceneObject& parent, Spot centre, Vec2 size, Colour colour);

// Texts shrink to fit `width`.
Label& Text(SceneObject& parent, std::string text, Spot spot, const TextStyle& style, float width);
Label& Heading(SceneObject& parent, std::string text, float down);
Label& Caption(SceneObject& parent, std::string text, Spot spot, Align align = Align::Centre,
               float width = 2 * CARD_MARGIN);
Label& Value(SceneObject& parent, std::string text, Spot spot, Align align, float width, float size = 46);
/// Breaks its own lines.
Label& Paragraph(SceneObject& parent, std::string text, float down);

Sprite& Icon(SceneObject& parent, std::string picture, Spot spot, float size);
SoundSource& Sound(SceneObject& parent, SoundClip clip, bool loops = false);

// A button's object is named by its caption.
SceneObject& MainButton(SceneObject& parent, std::string caption, float down, Action onClick);
SceneObject& PlainButton(SceneObject& parent, std::string caption, float down, Action onClick);
SceneObject& LinkButton(SceneObject& parent, std::string caption, float down, Action onClick);
/// A cross in the top right corner of a card, named "Close".
SceneObject& CloseButton(SceneObject& card, Action onClick);
/// Makes a button of `object`. The face, which this gives back to be furnished, sinks under the finger.
SceneObject& Pressable(SceneObject& object, Vec2 size, Action onClick = {});

/// A text field under its caption, which also names its object.
TextField& Field(SceneObject& parent, const std::string& caption, float down);

Action Hide(SceneObject& panel);
Action Swap(SceneObject& from, SceneObject& to);

} // namespace varnox::kit
