/*
 * Closes a round. `UpdateStats` shows its figures, enters it into `AppInstance::User` and sends it
 * to the game server; `ClickOK` clears the board and returns to the menu with the new totals. The
 * local record does not wait for the server: the reply, handled in `AfterUpdateScore`, only
 * settles whether the uncommitted bonuses are reset.
 */
#include "menus/game_over.h"

#include "board/board.h"
#include "board/dart_button.h"
#include "board/number_formats.h"
#include "board/score_bar_script.h"
#include "board/scramble_button.h"
#include "board/timer_button.h"
#include "engine/label.h"
#include "engine/sound_source.h"
#include "link/app_instance.h"
#include "link/exchange.h"
#include "link/requests.h"
#include "link/security.h"
#include "menus/main_menu.h"
#include "menus/panel_lookups.h"
#include "menus/shared_functions.h"
#include "menus/title_letter_spawner.h"

#include <algorithm>

namespace varnox {
namespace {

// The rank is cut out of the label's own text, so the label must begin with `RANK_PREFIX` whenever
// it is shown. A hidden label means that there is no rank.
std::string RankText(const Label& worldRank) {
    return worldRank.IsShown() ? worldRank.Text.substr(ScoreBarScript::RANK_PREFIX.size()) : "unranked";
}

// Finds the result for this board or appends one. A new one starts from the personal best, not
// from this round's score, which `RecordRound` enters afterwards if it is higher. The reference
// points into `user.Results`.
VarnoxResult& ResultFor(const Board& board, VarnoxUser& user) {
    const auto known = std::ranges::find(user.Results, board.Level, &VarnoxResult::LevelID);
    if (known != user.Results.end())
        return *known;

    // The board's own star score is from before this round; the server will count the round in.
    const ScoreTable scores = WithScore(board.CompiledScores, board.PersonalBest, board.GetScore());
    // `WithScore` has just counted this player in, so with no negative counts in the table there
    // is a star score and `value` does not throw.
    return user.Results.emplace_back(
        VarnoxResult{board.Level, board.HighScore, FindStarScore(scores).value(), board.PersonalBest});
}

void RecordRound(const Board& board, VarnoxUser& user) {
    const int score = board.GetScore();
    VarnoxResult& result = ResultFor(board, user);
    // Only a new best changes the result, and it may lift the board's high score as well. With a
    // best of 120 and a high score of 200, a round of 210 sets both to 210.
    if (result.Score < score) {
        result.Score = score;
        result.HighScore = std::max(result.HighScore, score);
    }
    // The totals grow with every call, new best or not, so a second call for the same round would
    // count it twice.
    ++user.TotalGames;
    user.TotalPoints += score;
}

} // namespace

void GameOver::UpdateStats() {
    const Board& board = *PanelLookup->BoardRef;
    txtValues->Text = fmt::format("{}\n{}\n{}\n{}", BoardNumber(board.Level), board.GetScore(),
                                  board.PersonalBest, RankText(*board.txtWorldRank));
    RecordRound(board, AppInstance::User);

    const UpdateScoreRequest request{
        .DeviceID = AppInstance::DeviceID.value_or(""),
        .LevelID = board.Level,
        .Score = board.GetScore(),
        .UsedSavedTimer = TimerButton->UsedSavedTimer,
        .UsedSavedDart = DartButton->UsedSavedDart,
        .UsedSavedScramble = ScrambleButton->UsedSavedScramble,
        .ServerStarScore = board.UpdateServerStarScore ? board.ServerStarScore : 0,
        .StarScore = board.StarScore,
    };
    // The handler is static and touches no member, so the reply can be dealt with whatever has
    // become of this screen by then.
    SendRequest(request, AfterUpdateScore);
}

void GameOver::AfterUpdateScore(const HttpRequest& request, const std::optional<HttpResponse>& response) {
    // Any reply that `OpenReply` accepts will do; its text is not compared. After a failure the
    // bonuses stay uncommitted.
    if (Security::OpenReply(request, response)) {
        AppInstance::ResetUncommittedBonuses();
    } else {
        LogFailedRequest(request);
    }
}

void GameOver::ClickOK() {
    SharedFunctions::EmptyContainer(*BoardContainer);
    PanelLookup->GameOverPanel->Hide();
    PanelLookup->BoardPanel->Hide();
    PanelLookup->MainPanel->Show();

    // The labels hold only text, so the menu must be told to write them again now that
    // `RecordRound` has changed the totals.
    MainMenu& menu = *PanelLookup->MainPanel->Get<MainMenu>();
    menu.MainMusicLoop->Play();
    menu.UpdatePlayerStatValues();
    titleLetterSpawner->RestartSpawner();
}

} // namespace varnox
