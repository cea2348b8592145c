/*
 * Builds the main menu: a panel that carries the MainMenu component, the music, the letters that
 * rise behind the logo, and the card with the player's figures and buttons. BuildMenuScreen enters
 * the panel in PanelLookups and gives MainMenu that registry first, because the builders it calls
 * next reach the registry through the menu. BuildGameSelectPanel stores its labels, still empty,
 * in the menu's fields and binds its buttons to the menu's Click methods.
 */
#include "board/tile_colours.h"
#include "menus/main_menu.h"
#include "menus/panel_lookups.h"
#include "menus/title_letter_spawner.h"
#include "menus/title_tile.h"
#include "scene/balloon.h"
#include "scene/effects.h"
#include "scene/kit.h"
#include "scene/screens.h"

namespace varnox {
namespace {

constexpr std::string_view TITLE = "VARNOX";
constexpr float LOGO_ROW = 338;
constexpr float LOGO_TILE = 162;
constexpr float LOGO_RIM = 26;
// Less than LOGO_TILE, so neighbouring tiles overlap sideways by 162 - 155 = 7 units.
constexpr float LOGO_STEP = 155;
/// Every other letter stands this much higher, and the rest as much lower.
constexpr float LOGO_SWAY = 14;

constexpr float RISING_TILE = 74;
/// The letters begin and end this far beyond the canvas, out of sight in the tallest of phones.
constexpr float LETTER_MARGIN = 330;

void DrawLogo(const Pen& pen) {
    // Spreads the letters evenly about the middle: of six, the first is at (0 - 2.5) * 155 =
    // -387.5 and the last at 387.5.
    const auto centreOf = [](std::size_t i) {
        const float fromMiddle = static_cast<float>(i) - static_cast<float>(TITLE.size() - 1) / 2;
        return Vec2(fromMiddle * LOGO_STEP, i % 2 == 0 ? -LOGO_SWAY : LOGO_SWAY);
    };
    // A white rim sets the name off from the letters that rise behind it.
    for (std::size_t i = 0; i < TITLE.size(); ++i)
        pen.DrawPicture("balloon", Rect::Around(centreOf(i), Vec2(LOGO_TILE + 2 * LOGO_RIM)));
    // This needs a pass of its own: a rim reaches 107 from its centre and the next centre is 155
    // away, so a rim drawn after its neighbour's tile would cover that tile's edge.
    for (std::size_t i = 0; i < TITLE.size(); ++i)
        DrawBalloon(pen, centreOf(i), LOGO_TILE, ColourOf(KindOfCodedTile(TITLE[i], false, false)), TITLE[i]);
}

void LetterTemplate(SceneObject& object) {
    object.Name = "TitleTile";
    object.Add<TitleTile>().Text = AddBalloon(object, RISING_TILE);
}

TitleLetterSpawner& BuildRisingLetters(SceneObject& parent) {
    // Spots count downwards, so the letters start below the canvas and LetterEnd lies above it.
    SceneObject& object = kit::Place(parent, "TitleLetterSpawner", {0, canvas::HEIGHT + LETTER_MARGIN});
    TitleLetterSpawner& spawner = object.Add<TitleLetterSpawner>();
    spawner.LetterTemplate = LetterTemplate;
    spawner.endPoint = kit::Place(parent, "LetterEnd", {0, -LETTER_MARGIN});
    return spawner;
}

Label& BuildStock(SceneObject& card, const char* icon, float right) {
    // The icon is 80 wide and ends at right + 40, which leaves a gap of 16 before the count.
    kit::Icon(card, icon, {right, 340}, 80);
    return kit::Value(card, "", {right + 56, 342}, Align::Left, 140);
}

void BuildGameSelectPanel(SceneObject& title, MainMenu& menu) {
    SceneObject& card = kit::Card(title, 640, 1030);
    menu.PanelLookup->GameSelectPanel = card;

    menu.PlayerName = kit::Heading(card, "", 86);
    Label& captions = kit::Caption(card, "Games played\nTotal points", {-340, 210}, Align::Left);
    menu.PlayerValues = kit::Value(card, "", {340, 210}, Align::Right, 380);
    captions.LineHeight = 60;
    // Must equal the captions' line height, or the two figures would no longer stand level with
    // their two captions.
    menu.PlayerValues->LineHeight = 60;
    menu.txtTimers = BuildStock(card, "timer", -304);
    menu.txtDarts = BuildStock(card, "dart", -54);
    menu.txtScrambles = BuildStock(card, "scramble", 196);

    constexpr float FIRST = 492;
    kit::MainButton(card, "Play a random board", FIRST, Bind(menu, &MainMenu::ClickPlayRandomGame));
    kit::PlainButton(card, "Board of the day", FIRST + kit::BUTTON_STEP,
                     Bind(menu, &MainMenu::ClickPlayGameOfDay));
    kit::PlainButton(card, "Boards played", FIRST + 2 * kit::BUTTON_STEP,
                     Bind(menu, &MainMenu::ClickShowGameList));
    kit::LinkButton(card, "How to play", FIRST + 3 * kit::BUTTON_STEP, Bind(menu, &MainMenu::ClickTutorial));
}

} // namespace

TitleLetterSpawner& BuildMenuScreen(SceneObject& parent, PanelLookups& panels) {
    SceneObject& panel = kit::Place(parent, "MainPanel");
    panels.MainPanel = panel;
    MainMenu& menu = panel.Add<MainMenu>();
    menu.PanelLookup = panels;

    // Both within the panel, so that they end when a board begins.
    menu.MainMusicLoop = kit::Sound(panel, "menu_tune", true);
    TitleLetterSpawner& letters = BuildRisingLetters(panel);

    // The tutorial pages replace this object, not the whole panel, so the music and the rising
    // letters stay outside what they hide.
    SceneObject& title = kit::Place(panel, "Title");
    kit::Place(title, "Logo", {0, LOGO_ROW}).Add<Drawing>(DrawLogo);
    BuildGameSelectPanel(title, menu);
    BuildAccountPanels(title, menu);
    BuildBoardListPanel(title, menu);
    BuildTutorialPanels(title, menu);
    return letters;
}

} // namespace varnox
