/*
 * Builds the row of timer, dart and scramble buttons under one PowerUpDisplay. For each button,
 * AddButton makes the component and its pressable face, AddDisc paints the face, and AddBubble
 * adds a count; the handles to these end up in the display. The display must know its board before
 * the buttons are built, since AddButton passes that board on. The board gets the display last,
 * and the round-end panels later read the three buttons from it.
 */
#include "board/board.h"
#include "board/dart.h"
#include "board/dart_button.h"
#include "board/power_up_display.h"
#include "board/scramble_button.h"
#include "board/timer_button.h"
#include "scene/kit.h"
#include "scene/screens.h"

namespace varnox {
namespace {

constexpr float ROW = 1828;
constexpr float SPACING = 270;
constexpr float DIAMETER = 150;
constexpr float BUBBLE_DIAMETER = 64;
// Up is negative in a spot, so the bubbles sit at the upper corners, about 84 from the middle and
// thus just outside the disc's radius of 75.
constexpr kit::Spot RIGHT_BUBBLE{70, -46};
constexpr kit::Spot LEFT_BUBBLE{-70, -46};
/// In cells.
constexpr float DART_SIZE = 1.2f;

void FillDisc(const Pen& pen, Vec2 centre, float diameter, Colour colour) {
    // A corner radius of half the side turns the square into a circle.
    pen.FillBox(Rect::Around(centre, Vec2(diameter)), diameter / 2, colour);
}

Sprite& AddDisc(SceneObject& face, const char* icon) {
    const auto compose = [icon](const Pen& pen) {
        // The pen counts upwards, unlike a spot, so this disc lies 8 lower and shows as an edge
        // beneath the white one.
        FillDisc(pen, {0, -8}, DIAMETER, palette::PALE_EDGE);
        FillDisc(pen, {0, 0}, DIAMETER, WHITE);
        pen.DrawPicture(icon, Rect::Centred(Vec2(96)));
    };
    return face.Add<Sprite>(Picture{icon, compose}, Vec2(DIAMETER));
}

// Fills the two handles it is given, which are fields of the display. The bubble is a child of the
// face, so it sinks with it when pressed.
void AddBubble(SceneObject& face, kit::Spot spot, Handle<Sprite>& bubble, Handle<Label>& count) {
    const auto compose = [](const Pen& pen) {
        FillDisc(pen, {0, 0}, BUBBLE_DIAMETER, WHITE);
        // Leaves a white rim of 4 all round.
        FillDisc(pen, {0, 0}, BUBBLE_DIAMETER - 8, palette::GOLD);
    };
    SceneObject& object = kit::Place(face, "Bubble", spot);
    bubble = object.Add<Sprite>(Picture{"bubble", compose}, Vec2(BUBBLE_DIAMETER));
    count = kit::Value(object, "", {}, Align::Centre, BUBBLE_DIAMETER - 16, 36);
}

/// Gives back the button's own component, wired to the board and the display, and its face.
template <class PowerUp>
std::pair<PowerUp&, SceneObject&> AddButton(SceneObject& parent, const char* name, float right,
                                            PowerUpDisplay& display) {
    SceneObject& object = kit::Place(parent, name, {right, ROW});
    PowerUp& button = object.Add<PowerUp>();
    button.Board = display.Board;
    button.PowerUpDisplay = display;
    // The touch area is 180 across, 15 beyond the disc on each side. No action is passed here,
    // unlike for the menu's buttons.
    return {button, kit::Pressable(object, Vec2(DIAMETER + 30))};
}

// A recipe that DartButton keeps for making darts. The size is in cells, not in canvas units as
// for the parts above.
void DartTemplate(SceneObject& dart) {
    dart.Name = "Dart";
    dart.Add<Sprite>(Picture{"dart_upright"}, Vec2(DART_SIZE));
    dart.Add<Dart>();
}

void BuildTimer(SceneObject& parent, PowerUpDisplay& display) {
    auto [button, face] = AddButton<TimerButton>(parent, "TimerButton", -SPACING, display);
    button.TimerSound = kit::Sound(button.Object(), "timer_saved");
    display.TimerButton = button;
    display.TimerButtonImage = AddDisc(face, "timer");
    AddBubble(face, RIGHT_BUBBLE, display.TimerButtonImageBubble, display.txtTimerQuantity);
}

void BuildDart(SceneObject& parent, PowerUpDisplay& display) {
    // The dart button gets a holder of its own, which its component also knows. The holder sits at
    // the row's origin, so the button's spot counts as it does for the other two.
    SceneObject& holder = kit::Place(parent, "DartButtonHolder");
    auto [button, face] = AddButton<DartButton>(holder, "DartButton", 0, display);
    button.DartTemplate = DartTemplate;
    button.ButtonHolder = holder;
    display.DartButton = button;
    display.DartButtonImage = AddDisc(face, "dart");
    AddBubble(face, RIGHT_BUBBLE, display.DartButtonImageBubble1, display.txtDartQuantity1);
    AddBubble(face, LEFT_BUBBLE, display.DartButtonImageBubble2, display.txtDartQuantity2);
}

void BuildScramble(SceneObject& parent, PowerUpDisplay& display) {
    auto [button, face] = AddButton<ScrambleButton>(parent, "ScrambleButton", SPACING, display);
    button.ScrambleSound = kit::Sound(button.Object(), "scramble");
    display.ScrambleButton = button;
    display.ScrambleButtonImage = AddDisc(face, "scramble");
    AddBubble(face, RIGHT_BUBBLE, display.ScrambleButtonImageBubble, display.txtScrambleQuantity);
}

} // namespace

void BuildPowerUpButtons(SceneObject& parent, Board& board) {
    SceneObject& row = kit::Place(parent, "PowerUps");
    PowerUpDisplay& display = row.Add<PowerUpDisplay>();
    display.Board = board;
    BuildTimer(row, display);
    BuildDart(row, display);
    BuildScramble(row, display);

    board.PowerUpDisplay = display;
    // Has to follow BuildTimer, which sets the display's handle.
    board.timerButton = display.TimerButton;
}

} // namespace varnox
