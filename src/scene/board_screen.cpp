/*
 * Builds the screen on which a round is played: the tray, the header with score, clock and score
 * bar, the board, and the panels around them. BuildBoardScreen creates the Board component first
 * and then passes it to the other builders, which store their labels and sounds in it. The layout
 * is in canvas units, but whatever hangs under the Board object is in cells. TileTemplate is
 * handed over as a function from which tiles are made. Within the header, the labels must exist
 * before the score bar, which takes over one of them.
 */
#include "board/aspect_ratio_mod.h"
#include "board/board.h"
#include "board/score_bar_script.h"
#include "board/tile.h"
#include "engine/particle_effect.h"
#include "engine/touch_area.h"
#include "menus/panel_lookups.h"
#include "scene/balloon.h"
#include "scene/effects.h"
#include "scene/kit.h"
#include "scene/screens.h"

namespace varnox {
namespace {

// In cells.
constexpr float BALLOON_SIZE = 1;
constexpr float SPARK_SIZE = 0.3f;
constexpr float SPARK_REACH = 2.4f;

// The tray reaches 16 units beyond the board on each side.
constexpr Vec2 TRAY_SIZE = Vec2(BOARD_COLUMNS, BOARD_ROWS) * canvas::CELL + 32.0f;
constexpr float HEADER_WIDTH = 1010;
constexpr float BAR_HEIGHT = 30;

void TileTemplate(SceneObject& object) {
    object.Name = "Tile";
    Tile& tile = object.Add<Tile>();
    // Divided by FULL_SCALE, so that a tile scaled by that factor shows a balloon exactly one cell
    // wide. The touch area below follows the same rule.
    tile.Text = AddBalloon(object, BALLOON_SIZE / Tile::FULL_SCALE);
    tile.Audio = object.Add<SoundSource>();
    // A hair more than the cell, so that no touch falls between two tiles.
    object.Add<TouchArea>(Rect::Centred(Vec2(1.001f / Tile::FULL_SCALE)));

    SceneObject& sparks = object.AddChild("Sparks");
    tile.Particle = sparks.Add<ParticleEffect>("spark", SPARK_SIZE, SPARK_REACH);
    tile.Particle->StartColour = palette::GOLD;
    sparks.Hide();
}

// The object's origin is the bar's left end, so a place along the bar runs from 0 to LENGTH.
ScoreBarScript& BuildScoreBar(SceneObject& header, Board& board) {
    constexpr float LENGTH = ScoreBarScript::LENGTH;
    SceneObject& object = kit::Place(header, "ScoreBar", {-LENGTH / 2, 212});
    const Rect bounds{{0, -BAR_HEIGHT / 2}, {LENGTH, BAR_HEIGHT / 2}};
    object.Add<Box>(bounds, BAR_HEIGHT / 2, palette::BAR_TRACK);

    ScoreBarScript& bar = object.Add<ScoreBarScript>();
    bar.imgPctBar = kit::Place(object, "Fill").Add<Box>(bounds, BAR_HEIGHT / 2, palette::BAR);
    // A Spot counts downwards, so the minus sign puts the crown at a local y of +MARKER_Y, above
    // the bar.
    bar.imgHighScore = kit::Icon(object, "crown", {LENGTH, -ScoreBarScript::MARKER_Y}, 50);
    bar.imgStar = kit::Icon(object, "star", {}, 48);
    bar.imgThumb = kit::Icon(object, "marker", {}, 36);
    bar.Sound1 = kit::Sound(object, "milestone_1");
    bar.Sound2 = kit::Sound(object, "milestone_2");
    bar.Sound3 = kit::Sound(object, "milestone_3");
    // Taken over as it is now, so BuildHeader has to set the board's label before it calls this.
    bar.txtWorldRank = board.txtWorldRank;
    bar.Board = board;
    return bar;
}

void BuildHeader(SceneObject& parent, Board& board) {
    constexpr float EDGE = ScoreBarScript::LENGTH / 2;
    SceneObject& header = kit::Card(parent, 22, 288, HEADER_WIDTH);
    board.txtGameNumberOnBoard = kit::Caption(header, "", {-EDGE, 54}, Align::Left, 330);
    board.txtWorldRank = kit::Caption(header, "", {EDGE, 54}, Align::Right, 330);
    board.txtScore = kit::Value(header, "0", {0, 126}, Align::Centre, 380, 128);

    // The anchor lies so that every height that the clock can be given is between the caption and the bar.
    SceneObject& anchor = kit::Place(header, "ClockAnchor", {-EDGE + 68, -60});
    board.txtTimer = kit::Value(anchor, "", {}, Align::Left, 180, 64);
    // Hangs on the clock's own label, so the icon moves along with the digits.
    kit::Icon(board.txtTimer->Object(), "timer", {-42, -2}, 56);
    anchor.Add<AspectRatioMod>().txtTimer = board.txtTimer;
    // Sets the colour in every frame, so the clock goes back to its usual ink by itself once the
    // end-of-round timer is off.
    anchor.Add<EveryFrame>([board = Handle(board)] {
        board->txtTimer->Style.Ink = board->IsEndRoundTimerOn ? palette::ALARM : palette::INK;
    });

    board.ScoreBar = BuildScoreBar(header, board);
}

void BuildTray(SceneObject& parent) {
    SceneObject& tray = kit::Place(parent, "Tray", {0, canvas::BOARD_TOP + BOARD_ROWS * canvas::CELL / 2});
    // With a height of 72 centred 28 above the tray's lower edge, the shadow runs from 64 above
    // that edge to 8 below it. Only those 8 units show under the tray.
    tray.Add<Box>(Rect::Around({0, 28 - TRAY_SIZE.y / 2}, {TRAY_SIZE.x, 72}), 36, palette::SHADOW);
    tray.Add<Box>(Rect::Centred(TRAY_SIZE), 36, palette::TRAY);
}

/// Not modal: the timer can be used during a penalty.
void BuildPenaltyBox(SceneObject& parent, Board& board) {
    SceneObject& box = kit::Card(parent, 900, 230, 860);
    kit::Caption(box, "That slide made no word", {0, 70});
    board.txtPenalty = kit::Text(box, "", {0, 150}, {58, palette::ALARM}, 2 * kit::CARD_MARGIN);
}

} // namespace

// The parent must have its final Local by now, because the board's own placement is worked out
// once from the play area's place in the world.
void BuildBoardScreen(SceneObject& parent, PanelLookups& panels) {
    SceneObject& panel = kit::Place(parent, "BoardPanel");
    SceneObject& playArea = kit::Place(panel, "PlayArea");
    // Made before the Board object, so that the tray, header and power-up buttons come before the
    // tiles among the play area's children.
    SceneObject& underTiles = kit::Place(playArea, "UnderTiles");

    SceneObject& object = kit::Place(playArea, "Board");
    // Its children are measured in cells, as the world is.
    object.Local = playArea.World().ToInner(Placement{});
    Board& board = object.Add<Board>();
    board.PanelLookup = panels;
    board.Width = BOARD_COLUMNS;
    board.Height = BOARD_ROWS;
    board.MinWordSize = SHORTEST_WORD;
    board.TilePrefab = TileTemplate;
    board.BalloonSounds = {"pop_1", "pop_2", "pop_3", "pop_4", "pop_5"};
    board.MusicLoop = kit::Sound(object, "board_tune", true);
    board.TimerSound = kit::Sound(object, "timer_tile");
    board.FailSound = kit::Sound(object, "fail");
    board.EndRoundTimer = kit::Sound(object, "warning");
    panels.BoardPanel = panel;
    // Must be set before this returns: the code that builds the screens goes through BoardRef
    // right afterwards.
    panels.BoardRef = board;

    BuildTray(underTiles);
    BuildHeader(underTiles, board);
    BuildPowerUpButtons(underTiles, board);
    BuildPenaltyBox(playArea, board);
    BuildRoundEndPanels(panel, board);
    BuildPregamePanel(playArea, board);
}

} // namespace varnox
