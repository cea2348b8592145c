/*
 * Checks labels, sparks, text fields and scrolling lists by sending them touches and keys and
 * looking at what is painted or stored. Form and List build the widgets that their tests share. In
 * both, a covered, hidden or cut-off part must take no input.
 */
#include "engine/button.h"
#include "engine/label.h"
#include "engine/particle_effect.h"
#include "engine/scroll_list.h"
#include "engine/stage.h"
#include "engine/text_field.h"
#include "engine/touch_area.h"

namespace varnox::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Widgets = Stage;

TEST_F(Widgets, ALabelShrinksOrWrapsToFit) {
    Label& label = Make("label").Add<Label>("short\nmuch too long.  Really so", TextStyle{20});
    label.MaxWidth = 125;
    // The long line is halved in size while "short" keeps its 20, so lines shrink one by one.
    EXPECT_THAT(Paint().TextSizes, ElementsAre(20, 10));

    label.Wraps = true;
    // The break after "long." uses up one of the two blanks, and the other stays at the end of the
    // line.
    EXPECT_THAT(Texts(), ElementsAre("short", "much too", "long. ", "Really so"));
}

TEST_F(Widgets, SparksShowForAMomentAfterTheyArePlayed) {
    ParticleEffect& effect = Make("effect").Add<ParticleEffect>("spark", 1, 1);
    EXPECT_THAT(Paint().Pictures, IsEmpty());
    effect.Play();
    Wait(0.2f);
    EXPECT_THAT(Paint().Pictures, testing::Contains("spark"));
    Wait(1);
    EXPECT_THAT(Paint().Pictures, IsEmpty());
}

struct Form : Stage {
    // These initialisers call Field() before Submits has its value. That works because the
    // callback only keeps a pointer to the form and counts later.
    TextField& Name = Field("name", 0);
    TextField& Password = Field("password", -200);
    int Submits = 0;

    TextField& Field(std::string name, float y) {
        SceneObject& object = Make(std::move(name), {0, y});
        object.Add<TouchArea>(Rect::Centred({400, 100}));
        TextField& field = object.Add<TextField>(Rect::Centred({400, 100}), TextStyle{20});
        field.OnSubmit = [this] { ++Submits; };
        return field;
    }
};

TEST_F(Form, TheCaretMovesOverWholeCharacters) {
    Tap("name");
    Type("Zoë😀!");
    // Left and Backspace remove the whole 😀, four bytes in UTF-8. At the start, Left and Backspace
    // do nothing and Delete takes the Z, which leaves "oë!" with the caret after the o.
    for (const Key key :
         {Key::Left, Key::Backspace, Key::Home, Key::Left, Key::Backspace, Key::Delete, Key::Right})
        Send(key);
    // The tab and the line break are dropped, so only л goes in. Below, the byte 0xFF is not valid
    // UTF-8 and becomes U+FFFD.
    Type("\tл\n");
    for (const Key key : {Key::End, Key::Right, Key::Delete})
        Send(key);
    Type("\xff");
    EXPECT_EQ(Name.Text(), "oлë!\uFFFD");
}

TEST_F(Form, TabMovesOnEnterSubmitsAndAPasswordIsNeverDrawn) {
    Name.Next = Password;
    Password.IsMasked = true;
    Name.Select();
    Type("Bo");
    Send(Key::Tab);
    Type("sé");
    Send(Key::Enter);
    EXPECT_EQ(Password.Text(), "sé");
    // The mask has one dot for a character, not for a byte: "sé" is three bytes long.
    EXPECT_THAT(Texts(), ElementsAre("Bo", "••"));
    EXPECT_EQ(Submits, 1);
}

TEST_F(Form, ACoveredOrHiddenFieldTakesNoKeys) {
    Name.Select();
    EXPECT_TRUE(Display.IsTyping);
    SceneObject& modal = Make("modal");
    modal.Add<TouchArea>();
    Type("a");
    Send(Key::Enter);
    // The field is still selected once the cover is gone, so "b" arrives. Hiding the field itself
    // ends the selection, and showing it again does not bring it back.
    modal.Hide();
    Type("b");
    Name.Object().Hide();
    Name.Object().Show();
    Type("c");

    EXPECT_EQ(Name.Text(), "b");
    EXPECT_EQ(Submits, 0);
    EXPECT_FALSE(Display.IsTyping);
}

/// Five of its hundred rows are in sight, from y = 0 down to y = -500.
struct List : Stage {
    SceneObject& Rows = Make("rows");
    std::vector<int> Clicked;

    List() {
        Rows.Clip = Rect{{-200, -500}, {200, 0}};
        Rows.Add<TouchArea>(*Rows.Clip);
        Rows.Add<ScrollList>(100, BLACK);
        for (int i = 0; i < 100; ++i) {
            SceneObject& row = Rows.AddChild(std::to_string(i));
            row.Add<TouchArea>(Rect::Centred({400, 100}));
            row.Add<Button>().OnClick = [this, i] { Clicked.push_back(i); };
        }
        Frame();
    }
};

TEST_F(List, ADragScrollsAndIsNoPress) {
    Press({0, -450});
    MoveTo({0, -200});
    // The finger rests before it lifts, so the list does not glide on and stays scrolled by 250.
    Wait(0.5f);
    Release();
    EXPECT_THAT(Clicked, IsEmpty());

    // Scrolled by 250, row 2 reaches from y = 50 down to y = -50, and the clip cuts it off above
    // 0. The press at -100 then meets row 3 in its middle, and a move of 5 is too small to count
    // as a drag.
    Tap(Vec2(0, 20));
    EXPECT_THAT(Clicked, IsEmpty()) << "the part of a row that is cut off takes no touch";
    Press({0, -100});
    MoveTo({0, -105});
    Release();
    EXPECT_THAT(Clicked, ElementsAre(3));
}

TEST_F(List, AFlickGlidesOnUntilItIsCaught) {
    Press({0, -450});
    MoveTo({0, -350});
    MoveTo({0, -250});
    Release();
    Wait(0.3f);
    EXPECT_FALSE(IsShown("7"));
    // This tap lands while the list is gliding, so it must not click the row that happens to pass
    // under it.
    Tap(Vec2(0, -250));
    EXPECT_THAT(Clicked, IsEmpty());
}

TEST_F(List, TheWheelStopsAtBothEndsAndRowsOutOfSightAreHidden) {
    MoveTo({0, -250});
    // The rows are 10,000 high and 500 of that is in sight, so the list stops at 9500: row 99 goes
    // from -9950 to -450, and row 90 lies above the upper edge.
    Send(WheelTurn{-1000});
    EXPECT_FLOAT_EQ(Find("99").WorldPosition().y, -450);
    EXPECT_FALSE(IsShown("90"));
    Send(WheelTurn{1000});
    EXPECT_FLOAT_EQ(Find("0").WorldPosition().y, -50);
}

} // namespace
} // namespace varnox::test
