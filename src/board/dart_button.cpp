/*
 * Turns a press into a dart, if the round runs, the board is at rest and a dart is left. Payment
 * has to come before the display update, which reads the counts that it changes.
 */
#include "board/dart_button.h"

#include "board/board.h"
#include "board/dart.h"
#include "board/power_up_display.h"
#include "board/saved_power_up.h"
#include "engine/log.h"

namespace varnox {

// Free darts are limited only by their count; saved ones stop after the first, however many
// remain.
bool DartButton::HasDart() const {
    return Board->DartCount > 0 || (AppInstance::User.Darts > 0 && !UsedSavedDart);
}

void DartButton::OnPress() {
    Log::Line("Mouse Down");
    if (!Board->IsRunning() || !Board->IsAtRest() || !HasDart())
        return;

    Board->IsBoardInDartMode = true;
    CreateDart();
    Pay();
    PowerUpDisplay->UpdateDisplay();
    ButtonHolder->Hide();
}

void DartButton::CreateDart() {
    SceneObject& object = Scene::Create(DartTemplate, Board->Object());
    object.SetWorldPosition(Object().WorldPosition());
    object.SetWorldRotation(0);

    Dart& dart = *object.Get<Dart>();
    // The dart was placed where the button is, so grabbing the button gives the right offset.
    dart.Follow = DragFollow::Grab(Object());
    dart.Board = Board;
    dart.ButtonHolder = ButtonHolder;
}

void DartButton::Pay() {
    if (Board->DartCount > 0) {
        --Board->DartCount;
        return;
    }
    SpendSavedPowerUp(AppInstance::User.Darts, AppInstance::UncommittedDarts);
    UsedSavedDart = true;
}

} // namespace varnox
