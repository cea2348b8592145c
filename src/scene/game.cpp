#include "scene/game.h"

#include "board/board.h"
#include "menus/game_over.h"
#include "menus/startup.h"
#include "menus/title_letter_spawner.h"
#include "scene/kit.h"
#include "scene/screens.h"

namespace varnox {
namespace {

constexpr float FAST_FORWARD_SECONDS = 0.05f;

void BuildPleaseWaitBox(SceneObject& parent, PanelLookups& panels) {
    SceneObject& panel = kit::DimmedModal(parent, "LoginPanel");
    panels.LoginPanel = panel;
    panels.LoginPanelText = kit::Paragraph(kit::Dialog(panel, 260), "", 130);
}

void BuildMessageBox(SceneObject& parent, PanelLookups& panels) {
    SceneObject& panel = kit::DimmedModal(parent, "PanelWithOKButton");
    SceneObject& card = kit::Dialog(panel, 480);
    panels.PanelWithOKButton = panel;
    panels.PanelWithOKButtonText = kit::Paragraph(card, "", 150);
    kit::MainButton(card, "OK", 350, kit::Hide(panel));
}

void BuildScreens(SceneObject& sheet, PanelLookups& panels) {
    // The board comes first: as it is created it resets the sound device, which would end the menu's music.
    BuildBoardScreen(sheet, panels);
    panels.BoardRef->gameOverScript->titleLetterSpawner = BuildMenuScreen(sheet, panels);
    BuildPleaseWaitBox(sheet, panels);
    BuildMessageBox(sheet, panels);
}

} // namespace

Game::Game() {
    MainCamera.View = canvas::WorldBounds();
    Create(BuildSky);
    Create([this](SceneObject& sheet) {
        sheet.Name = "Canvas";
        sheet.Local = canvas::IN_WORLD;
        panels = sheet.Add<PanelLookups>();
        sheet.Add<Startup>().PanelLookup = panels;
        BuildScreens(sheet, *panels);
    });
}

PanelLookups& Game::Panels() const {
    return *panels;
}

void Game::Quit() {
    // Words that were found before the buzzer have yet to bring in their points.
    Board& board = *panels->BoardRef;
    while (board.gameState == Board::GameState::BuzzerTime)
        Step(FAST_FORWARD_SECONDS);
    if (panels->IsGameOverPanel->IsShown())
        board.ClickEndGame();
    Root().Hide();
}

} // namespace varnox
