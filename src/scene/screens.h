#pragma once

#include "engine/picture.h"

#include <vector>

// The builders of the scene's screens. Each adds its objects to a parent on the canvas, enters its panels in
// the registry and wires what it has made to the components that it is given.

namespace varnox {

class Board;
class MainMenu;
class PanelLookups;
class SceneObject;
class TitleLetterSpawner;

/// In the world, not on the canvas.
void BuildSky(SceneObject& world);

void BuildBoardScreen(SceneObject& parent, PanelLookups& panels);
void BuildPowerUpButtons(SceneObject& parent, Board& board);
void BuildRoundEndPanels(SceneObject& parent, Board& board);
void BuildPregamePanel(SceneObject& playArea, Board& board);

/// Gives the title letters, which the way back from a round restarts.
TitleLetterSpawner& BuildMenuScreen(SceneObject& parent, PanelLookups& panels);
void BuildAccountPanels(SceneObject& title, MainMenu& menu);
void BuildBoardListPanel(SceneObject& title, MainMenu& menu);
void BuildTutorialPanels(SceneObject& title, MainMenu& menu);

std::vector<Picture> PicturesOfASlide();
std::vector<Picture> PicturesOfAWordPopping();

} // namespace varnox
