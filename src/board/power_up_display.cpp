/*
 * Writes the stocks into the labels and fades the buttons that have nothing to offer. Usability is
 * asked of the buttons themselves, so it can differ from the numbers: with 3 saved darts, no free
 * ones and UsedSavedDart set, the label says 3 and the button is dim. Nothing is watched here, so
 * a changed stock shows only after the next call.
 */
#include "board/power_up_display.h"

#include "board/board.h"
#include "board/dart_button.h"
#include "board/scramble_button.h"
#include "board/timer_button.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "link/app_instance.h"

namespace varnox {
namespace {

constexpr float UNUSABLE_ALPHA = 0.4f;

// Changes colours only; whether a press counts is decided by the button.
void DrawButton(bool isUsable, std::initializer_list<Handle<Sprite>> sprites,
                std::initializer_list<Handle<Label>> labels) {
    const float alpha = isUsable ? 1 : UNUSABLE_ALPHA;
    for (const auto& sprite : sprites)
        sprite->Tint = WHITE.Faded(alpha);
    for (const auto& label : labels)
        label->Style.Ink = BLACK.Faded(alpha);
}

} // namespace

void PowerUpDisplay::UpdateDisplay() {
    const VarnoxUser& user = AppInstance::User;
    txtTimerQuantity->Text = std::to_string(user.Timers);
    txtDartQuantity1->Text = std::to_string(user.Darts);
    txtDartQuantity2->Text = std::to_string(Board->DartCount);
    txtScrambleQuantity->Text = std::to_string(user.Scrambles);

    const bool isRunning = Board->IsRunning();
    DrawButton(isRunning && TimerButton->HasTimer(), {TimerButtonImage, TimerButtonImageBubble},
               {txtTimerQuantity});
    DrawButton(isRunning && DartButton->HasDart(),
               {DartButtonImage, DartButtonImageBubble1, DartButtonImageBubble2},
               {txtDartQuantity1, txtDartQuantity2});
    DrawButton(isRunning && ScrambleButton->HasScramble(), {ScrambleButtonImage, ScrambleButtonImageBubble},
               {txtScrambleQuantity});
}

} // namespace varnox
