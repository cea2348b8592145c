/*
 * Spends one saved timer for extra seconds on the board, and only on a press while the board is
 * running.
 */
#include "board/timer_button.h"

#include "board/board.h"
#include "board/power_up_display.h"
#include "board/saved_power_up.h"
#include "engine/sound_source.h"

namespace varnox {

bool TimerButton::HasTimer() const {
    return AppInstance::User.Timers > 0 && !UsedSavedTimer;
}

void TimerButton::OnPress() {
    if (Board->IsRunning() && HasTimer())
        UpdateTimer();
}

void TimerButton::UpdateTimer() {
    TimerSound->Play();
    SpendSavedPowerUp(AppInstance::User.Timers, AppInstance::UncommittedTimers);
    // HasTimer is false from here on, even if timers remain, so further presses do nothing.
    UsedSavedTimer = true;
    PowerUpDisplay->UpdateDisplay();
    Board->SecondsLeft += ADDED_SECONDS;
    Board->DisplaySecondsLeft();
}

} // namespace varnox
