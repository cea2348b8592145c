/*
 * Makes the parts that the screens are put together from: cards, dialogs, texts, icons, buttons
 * and text fields. Nearly everything goes through Place, which adds a named child at a Spot, and
 * larger parts are built from smaller ones, so a change to Card, Text or Pressable reaches most
 * screens. The functions return the new object or component, which the scene owns, for the caller
 * to fill in or keep. Hide and Swap make the actions that buttons use to move between panels.
 */
#include "scene/kit.h"

#include "engine/button.h"
#include "engine/touch_area.h"
#include "scene/effects.h"

namespace varnox::kit {
namespace {

constexpr float DIALOG_WIDTH = 850;
constexpr float CARD_RADIUS = 48;
constexpr float CARD_RIM = 3;
constexpr float PLATE_RADIUS = 28;
/// How far a card's shadow and a button's edge show beneath it.
constexpr float DEPTH = 10;
// Less than DEPTH, so that 10 - 8 = 2 units of a button's edge still show while it is held down.
constexpr float PRESS_DEPTH = 8;

constexpr Vec2 BUTTON_SIZE{740, BUTTON_HEIGHT};
constexpr float BUTTON_TEXT_WIDTH = 660;
constexpr Vec2 FIELD_SIZE{740, 120};
constexpr float FIELD_PADDING = 32;
constexpr float FIELD_BORDER = 6;

// The edge is drawn on the button itself and the fill and caption on its face, so a press sinks
// the face over an edge that stays put.
SceneObject& RaisedButton(SceneObject& parent, std::string caption, float down, Action onClick, Colour fill,
                          Colour edge) {
    // The caption is copied here as the object's name. It may be moved from only in the call to
    // Text, after this.
    SceneObject& button = Place(parent, caption, {0, down});
    button.Add<Box>(Rect::Around({0, -DEPTH}, BUTTON_SIZE), BUTTON_HEIGHT / 2, edge);
    SceneObject& face = Pressable(button, BUTTON_SIZE, std::move(onClick));
    face.Add<Box>(Rect::Centred(BUTTON_SIZE), BUTTON_HEIGHT / 2, fill);
    Text(face, std::move(caption), {}, {54, palette::INK}, BUTTON_TEXT_WIDTH);
    return button;
}

} // namespace

// Down becomes a negative y: {0, 480} lies at a local y of -480.
SceneObject& Place(SceneObject& parent, std::string name, Spot spot) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.Local.Position = spot.Position();
    return object;
}

SceneObject& Modal(SceneObject& parent, std::string name) {
    SceneObject& panel = Place(parent, std::move(name));
    panel.Add<TouchArea>();
    return panel;
}

SceneObject& DimmedModal(SceneObject& parent, std::string name) {
    SceneObject& panel = Modal(parent, std::move(name));
    panel.Add<Scrim>(palette::SCRIM);
    return panel;
}

// The page becomes a sibling of what it replaces, not a child, because the Curtain sets the
// opacity of the replaced object to 0 while the page is shown. The replaced object must therefore
// have a parent.
SceneObject& Page(SceneObject& replaced, std::string name) {
    SceneObject& panel = Modal(*replaced.Parent(), std::move(name));
    panel.Add<Curtain>(replaced);
    return panel;
}

// The card's origin is the middle of its top edge, so whatever is put on it is measured down from
// there. For a height of 1080 the sheet runs from y = -1080 to 0, and the shadow from -1090 to
// -984.
SceneObject& Card(SceneObject& parent, float top, float height, float width) {
    SceneObject& card = Place(parent, "Card", {0, top});
    const Rect sheet{{-width / 2, -height}, {width / 2, 0}};
    // Only the shadow's foot shows, so no more of it is drawn.
    const Rect shadow{sheet.Min - Vec2(0, DEPTH), {sheet.Max.x, sheet.Min.y + 2 * CARD_RADIUS}};
    card.Add<Box>(shadow, CARD_RADIUS, palette::SHADOW);
    // The rim parts the card from the clouds that drift behind it.
    card.Add<Box>(sheet, CARD_RADIUS, palette::PALE_EDGE);
    // The radius shrinks with the box, from 48 to 45, so that the rim keeps its width round the
    // corners.
    card.Add<Box>(sheet.Grown(-CARD_RIM), CARD_RADIUS - CARD_RIM, palette::CARD);
    return card;
}

// SlideIn moves its object to its parent's origin, so it goes on a holder. On the card itself it
// would overwrite the centring and pull the card to the top. A height of 260 gives a top of (1920
// - 260) / 2 = 830.
SceneObject& Dialog(SceneObject& parent, float height) {
    SceneObject& holder = Place(parent, "Dialog");
    holder.Add<SlideIn>();
    return Card(holder, (canvas::HEIGHT - height) / 2, height, DIALOG_WIDTH);
}

SceneObject& Plate(SceneObject& parent, Spot centre, Vec2 size, Colour colour) {
    SceneObject& plate = Place(parent, "Plate", centre);
    plate.Add<Box>(Rect::Centred(size), PLATE_RADIUS, colour);
    return plate;
}

Label& Text(SceneObject& parent, std::string text, Spot spot, const TextStyle& style, float width) {
    Label& label = Place(parent, "Text", spot).Add<Label>(std::move(text), style);
    label.MaxWidth = width;
    return label;
}

Label& Heading(SceneObject& parent, std::string text, float down) {
    return Text(parent, std::move(text), {0, down}, {68, palette::INK}, 2 * CARD_MARGIN);
}

Label& Caption(SceneObject& parent, std::string text, Spot spot, Align align, float width) {
    return Text(parent, std::move(text), spot, {40, palette::CAPTION, align}, width);
}

Label& Value(SceneObject& parent, std::string text, Spot spot, Align align, float width, float size) {
    return Text(parent, std::move(text), spot, {size, palette::INK, align}, width);
}

Label& Paragraph(SceneObject& parent, std::string text, float down) {
    Label& label = Value(parent, std::move(text), {0, down}, Align::Centre, 2 * CARD_MARGIN);
    label.Wraps = true;
    return label;
}

Sprite& Icon(SceneObject& parent, std::string picture, Spot spot, float size) {
    SceneObject& object = Place(parent, picture, spot);
    return object.Add<Sprite>(Picture{std::move(picture)}, Vec2(size));
}

// Added to the parent itself, not to a child, so one object can carry several sounds, as the score
// bar does. The returned reference is what tells them apart.
SoundSource& Sound(SceneObject& parent, SoundClip clip, bool loops) {
    return parent.Add<SoundSource>(std::move(clip), loops);
}

SceneObject& MainButton(SceneObject& parent, std::string caption, float down, Action onClick) {
    return RaisedButton(parent, std::move(caption), down, std::move(onClick), palette::GOLD,
                        palette::GOLD_EDGE);
}

SceneObject& PlainButton(SceneObject& parent, std::string caption, float down, Action onClick) {
    return RaisedButton(parent, std::move(caption), down, std::move(onClick), palette::PALE,
                        palette::PALE_EDGE);
}

// Draws no box, yet responds over the same area as the other buttons.
SceneObject& LinkButton(SceneObject& parent, std::string caption, float down, Action onClick) {
    SceneObject& button = Place(parent, caption, {0, down});
    SceneObject& face = Pressable(button, BUTTON_SIZE, std::move(onClick));
    Text(face, std::move(caption), {}, {48, palette::LINK}, BUTTON_TEXT_WIDTH);
    return button;
}

SceneObject& CloseButton(SceneObject& card, Action onClick) {
    const float inset = BUTTON_HEIGHT / 2 + 12;
    // The shadow and the rim both reach the card's right edge, so on a card 980 wide this starts
    // from 490. The inset leaves 12 units between the button and the card's top and side.
    SceneObject& button = Place(card, "Close", {card.Get<Box>()->Bounds.Max.x - inset, inset});
    Icon(Pressable(button, Vec2(BUTTON_HEIGHT), std::move(onClick)), "close", {}, 48);
    return button;
}

// The touch area and the Button stay on the object while only the face moves, so the area that
// responds does not shift under the finger. Whatever should sink with a press has to be put on the
// returned face. The face is a child of the object, so the reference in ShowPress lasts as long as
// the button does.
SceneObject& Pressable(SceneObject& object, Vec2 size, Action onClick) {
    SceneObject& face = Place(object, "Face");
    object.Add<TouchArea>(Rect::Centred(size));
    Button& button = object.Add<Button>();
    button.OnClick = std::move(onClick);
    button.ShowPress = [&face](bool isDown) { face.Local.Position.y = isDown ? -PRESS_DEPTH : 0; };
    return face;
}

TextField& Field(SceneObject& parent, const std::string& caption, float down) {
    // Starts at 32 - 370 = -338, in line with the text inside the box, and 96 above the box's
    // middle: a field at 290 has its caption at 194.
    Caption(parent, caption, {FIELD_PADDING - FIELD_SIZE.x / 2, down - FIELD_SIZE.y / 2 - 36}, Align::Left);

    SceneObject& object = Place(parent, caption, {0, down});
    const Rect bounds = Rect::Centred(FIELD_SIZE);
    object.Add<TouchArea>(bounds);
    // The TextField is looked up at each drawing because it is added only afterwards. The border
    // is a full box with a second one, 6 units smaller on each side, on top.
    object.Add<Drawing>([&object, bounds](const Pen& pen) {
        const bool isSelected = object.Get<TextField>()->IsSelected();
        pen.FillBox(bounds, PLATE_RADIUS, isSelected ? palette::LINK : palette::PALE_EDGE);
        pen.FillBox(bounds.Grown(-FIELD_BORDER), PLATE_RADIUS - FIELD_BORDER,
                    isSelected ? WHITE : palette::STRIPE);
    });
    return object.Add<TextField>(Rect::Centred(FIELD_SIZE - Vec2(2 * FIELD_PADDING, 0)),
                                 TextStyle{52, palette::INK});
}

Action Hide(SceneObject& panel) {
    return Bind(panel, &SceneObject::Hide);
}

// Hides the one before it shows the other, so the two are not up together.
Action Swap(SceneObject& from, SceneObject& to) {
    return [from = Handle(from), to = Handle(to)] {
        from->Hide();
        to->Show();
    };
}

} // namespace varnox::kit
