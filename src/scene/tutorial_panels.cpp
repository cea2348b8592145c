/*
 * Builds the five tutorial pages, each a card with a heading, a closing cross, dots that mark the
 * page and a button that leads on. BuildPage makes this frame, and a Teach function fills its
 * middle, either with flipping pictures over a paragraph or with a column of topics.
 * BuildTutorialPanels creates the pages before it fills them, because a page's button needs the
 * page that follows. It ends by entering them in the registry that the menu must already hold.
 */
#include "board/tile_colours.h"
#include "menus/flipping_image.h"
#include "menus/main_menu.h"
#include "menus/panel_lookups.h"
#include "scene/balloon.h"
#include "scene/kit.h"
#include "scene/screens.h"

#include <algorithm>

namespace varnox {
namespace {

// Has to match the pages built below: it sets the number of dots and which page says "Done".
constexpr int PAGES = 5;
constexpr float FLIP_SECONDS = 0.55f;
constexpr Vec2 PICTURE_SIZE{780, 540};
/// The part of a page between its heading and its button.
constexpr float CONTENT_TOP = 180;
// The content thus ends at 180 + 950 = 1130, above the dots at 1190.
constexpr float CONTENT_HEIGHT = 950;
constexpr float TOPIC_PICTURE = 130;

/// A picture with a title and a few words beside it.
struct Topic {
    // May hold line breaks in its Text, which AddTopics counts to place the title.
    Picture Image;
    const char* Title;
    const char* Text;
};

Picture Balloon(Colour colour, char letter) {
    // Captures by value, since the picture may be drawn after this function has returned.
    return {"balloon", [=](const Pen& pen) { DrawBalloon(pen, {0, 0}, TOPIC_PICTURE, colour, letter); }};
}

/// Furnishes a page's card with all but its content, and gives the card.
SceneObject& BuildPage(SceneObject& panel, int page, const char* heading, kit::Action next) {
    SceneObject& card = kit::Card(panel, 230, 1440);
    // Narrower than the card's contents, to keep a long heading clear of the cross in the corner.
    kit::Heading(card, heading, 104).MaxWidth = 620;
    kit::CloseButton(card, kit::Hide(panel));
    for (int dot = 1; dot <= PAGES; ++dot) {
        // Centres the dots: with five pages they stand at -88, -44, 0, 44 and 88. Pages count from
        // 1, as the dots do.
        const float right = 44 * (static_cast<float>(dot) - (PAGES + 1) / 2.0f);
        kit::Plate(card, {right, 1190}, Vec2(22), dot == page ? palette::LINK : palette::PALE_EDGE);
    }
    kit::MainButton(card, page < PAGES ? "Next" : "Done", 1310, std::move(next));
    return card;
}

void AddFlippingPictures(SceneObject& card, std::string_view name, std::vector<Picture> pictures,
                         const char* text) {
    SceneObject& object =
        kit::Plate(card, {0, CONTENT_TOP + PICTURE_SIZE.y / 2}, PICTURE_SIZE, palette::TRAY);
    // The name is a constant of MainMenu, so both sides use the same one.
    object.Name = name;
    FlippingImage& flipper = object.Add<FlippingImage>();
    // Must come before the move below, which empties the list, and needs at least one picture.
    flipper.imgContainer = object.Add<Sprite>(pictures.front(), PICTURE_SIZE);
    flipper.ImagesToFlip = std::move(pictures);
    flipper.FlipSpeed = FLIP_SECONDS;
    // Halfway between the picture's lower edge at 720 and the content's end at 1130, which is 925.
    kit::Paragraph(card, text, CONTENT_TOP + (PICTURE_SIZE.y + CONTENT_HEIGHT) / 2);
}

void AddTopics(SceneObject& card, std::initializer_list<Topic> topics) {
    // Shares the height equally: five topics get 190 each, with the first centred at 180 + 95 =
    // 275, and four get 237.5. The list must not be empty.
    const float height = CONTENT_HEIGHT / static_cast<float>(topics.size());
    float down = CONTENT_TOP + height / 2;
    for (const Topic& topic : topics) {
        kit::Place(card, "Topic", {-325, down}).Add<Sprite>(topic.Image, Vec2(TOPIC_PICTURE));

        // The words are centred on their spot, so each further line pushes their top up. The title
        // rises with it: 26 above the topic's middle for one line, 78 for three.
        const auto lines = static_cast<float>(1 + std::ranges::count(std::string_view(topic.Text), '\n'));
        kit::Value(card, topic.Title, {-225, down - 26 * lines}, Align::Left, 620, 48);
        kit::Caption(card, topic.Text, {-225, down + 32}, Align::Left, 630);
        down += height;
    }
}

void TeachSliding(SceneObject& card) {
    AddFlippingPictures(card, MainMenu::FIRST_TUTORIAL_PICTURES, PicturesOfASlide(),
                        "Drag a tile sideways to slide its whole row, or up and down to slide its column. "
                        "Tiles wrap round at the edges of the board.");
}

void TeachWords(SceneObject& card) {
    AddFlippingPictures(
        card, MainMenu::SECOND_TUTORIAL_PICTURES, PicturesOfAWordPopping(),
        "Line up a word of 4 to 6 letters, across or down, and let go. It pops, the tiles below "
        "rise, and any new word pops too: a cascade.");
}

// The numbers in these topics are typed by hand, not taken from the game's constants, so a change
// to the rules needs a matching change to the words.
void TeachPoints(SceneObject& card) {
    AddTopics(card, {{Balloon(tile_colour::BLUE, 'E'), "Blue", "2 points"},
                     {Balloon(tile_colour::PURPLE, 'Q'), "Purple", "6 points for J, K, Q, X and Z"},
                     {Balloon(tile_colour::GREEN, 'T'), "Green", "2 points and 5 more seconds"},
                     {Balloon(BLACK, 'W'), "Black", "2 points and a free dart"},
                     {Balloon(tile_colour::RED, '+'), "Long words",
                      "10 more for each letter past 4.\nCascades score half points."}});
}

void TeachPowerUps(SceneObject& card) {
    // A name alone stands for a ready picture, while Balloon draws its own.
    AddTopics(card,
              {{{"timer"}, "Timer", "Tap it for 15 more seconds."},
               {{"dart"},
                "Dart",
                "Drag it under a column and\nlet go to pop that column.\nEvery board gives you one free."},
               {{"scramble"}, "Scramble", "Tap it to shuffle every tile."},
               {Balloon(palette::GOLD, '1'), "Once a round",
                "You can spend one of each\nfrom your stock in a round."}});
}

void TeachClock(SceneObject& card) {
    AddTopics(card,
              {{{"timer"}, "90 seconds", "The clock starts when you\nfirst touch a tile."},
               {Balloon(tile_colour::GREY, '!'), "No word? Penalty",
                "The slide is undone, and you\nwait 4 seconds, then 6, then 8..."},
               {{"star"}, "Star score", "Reach it to be in the top 10 %."},
               {{"crown"}, "World rank", "From 100 points on, your place\namong all who played the board."}});
}

} // namespace

// The pages stand beside the title and replace it while shown, so hiding one by its cross, or the
// last by "Done", brings the title back.
void BuildTutorialPanels(SceneObject& title, MainMenu& menu) {
    SceneObject& first = kit::Page(title, "TutorialPanel1");
    SceneObject& second = kit::Page(title, "TutorialPanel2");
    SceneObject& third = kit::Page(title, "TutorialPanel3");
    SceneObject& fourth = kit::Page(title, "TutorialPanel4");
    SceneObject& fifth = kit::Page(title, "TutorialPanel5");

    // The first page goes on through the menu's own method, the next three by a plain swap.
    TeachSliding(BuildPage(first, 1, "Slide", Bind(menu, &MainMenu::ClickTutorial2)));
    TeachWords(BuildPage(second, 2, "Make words", kit::Swap(second, third)));
    TeachPoints(BuildPage(third, 3, "Score points", kit::Swap(third, fourth)));
    TeachPowerUps(BuildPage(fourth, 4, "Power-ups", kit::Swap(fourth, fifth)));
    TeachClock(BuildPage(fifth, 5, "Beat the clock", kit::Hide(fifth)));

    PanelLookups& panels = *menu.PanelLookup;
    panels.TutorialPanel1 = first;
    panels.TutorialPanel2 = second;
    panels.TutorialPanel3 = third;
    panels.TutorialPanel4 = fourth;
    panels.TutorialPanel5 = fifth;
    // The start-up hides the other four.
    fifth.Hide();
}

} // namespace varnox
