// Asking the game server for a board, and setting it up when it comes.

#include "board/board.h"

#include "board/number_formats.h"
#include "board/ranked_score_rectangle.h"
#include "board/score_bar_script.h"
#include "engine/label.h"
#include "engine/log.h"
#include "link/app_instance.h"
#include "link/exchange.h"
#include "link/level_reply.h"
#include "link/requests.h"
#include "link/security.h"

namespace varnox {

void Board::GetLevel(int level) {
    // For a random board or the board of the day this is a placeholder until the reply names the
    // real number.
    Level = level;
    const GetLevelRequest request{AppInstance::DeviceID.value_or(""), level,
                                  AppInstance::UncommittedBonusString};
    // The request's number is bound into the callback. If two boards are asked for in a row, as 1
    // and 2, the reply to 1 finds `latestRequest` at 2 and its board is dropped.
    SendRequest(request, std::bind_front(Bind(*this, &Board::AfterGetLevel), ++latestRequest));
}

void Board::AfterGetLevel(int requestNumber, const HttpRequest& request,
                          const std::optional<HttpResponse>& response) {
    const std::optional<std::string> text = Security::OpenReply(request, response);
    // Without a readable reply the uncommitted power-ups are kept, and the next request reports
    // them again.
    if (!text)
        return;
    // The server has charged the power-ups, whatever becomes of the board.
    AppInstance::ResetUncommittedBonuses();

    const bool hasPlayerLeft = !IsShown();
    if (requestNumber != latestRequest || hasPlayerLeft)
        return;
    const std::optional<LevelReply> reply = LevelReply::Read(*text);
    if (!reply) {
        Log::Line("The game server sent a board that cannot be read");
        return;
    }

    ShowLevel(*reply);
    Level = reply->LevelID;
    LevelTiles = reply->TileCodes;
    // Needs the tile codes stored just before, as it takes letters from them first.
    FillTilesFromLevelData();
    // Clears words that the fresh board happens to contain. The round is not running yet, so
    // `MarkMatches` gives no extra seconds or darts for them.
    StartRoutine(ProcessBoard());
}

void Board::ShowLevel(const LevelReply& reply) {
    PersonalBest = reply.PersonalBest;
    HighScore = reply.HighScore;
    CompiledScores = reply.Scores;
    // The star score is worked out from the score table, and the server's figure serves only if
    // that yields none. If the table gives 320 and the reply says 300, 320 is used and the
    // difference is flagged.
    StarScore = FindStarScore(CompiledScores).value_or(reply.StarScore);
    ServerStarScore = StarScore;
    if (StarScore != reply.StarScore)
        UpdateServerStarScore = true;

    ScoreBar->UpdateBar(0, HighScore);
    ScoreBar->InitializeThumbAndStar(PersonalBest, HighScore, StarScore);
    txtYourScore->Text = std::to_string(PersonalBest);
    txtStarScore->Text = std::to_string(StarScore);
    txtLoadingGameBoard->Object().Hide();
    txtGameNumber->Object().Show();
    txtGameNumber->Text = "Game Board " + BoardNumber(reply.LevelID);
    txtGameNumberOnBoard->Text = "Board " + BoardNumber(reply.LevelID);
    ShowTopList(reply);
    Log::Line(fmt::format("World Ranking = {}", WorldRank(CompiledScores, PersonalBest)));
    // The state stays `PreGameScreen` until this button is clicked.
    PlayGameButton->Show();
}

// The number of rows is fixed by the scene. With ten rows and three entries, the first three are
// filled and seven hidden; entries beyond the last row are not shown.
void Board::ShowTopList(const LevelReply& reply) {
    RankedScoreContainer->Show();
    for (std::size_t i = 0; i < RankedScoreRows.size(); ++i) {
        SceneObject& row = *RankedScoreRows[i];
        const bool isTaken = i < reply.TopList.size();
        row.SetShown(isTaken);
        if (isTaken) {
            const TopListEntry& entry = reply.TopList[i];
            row.Get<RankedScoreRectangle>()->Init(static_cast<int>(i) + 1, entry.Name + "," + entry.Score);
        }
    }
}

} // namespace varnox
