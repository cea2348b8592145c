/*
 * Plays the start of the game up to the menu: the first request, the screens that its reply leads
 * to, and the forms that create or recover an account. A test launches the game, hands it a reply
 * and then looks at the panels, the next request and the stored values. Stored values outlast a
 * launch, so a test that needs a known start replaces the whole store before launching. StartUp
 * leaves the launch to the test, while Accounts begins at the welcome panel, where the server has
 * already said that it does not know the device.
 */
#include "engine/label.h"
#include "engine/text_field.h"
#include "link/app_instance.h"
#include "support/headless_game.h"

#include <gmock/gmock.h>

namespace varnox::test {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

struct StartUp : testing::Test, HeadlessGame {
    /// The text of the message box; empty while it is hidden.
    std::string Message() const {
        return Panels().PanelWithOKButton->IsShown() ? Panels().PanelWithOKButtonText->Text : "";
    }
    std::string PleaseWait() const {
        return Panels().LoginPanel->IsShown() ? Panels().LoginPanelText->Text : "";
    }
};

TEST_F(StartUp, TheFirstRunMakesAnIdentifierThatLaterRunsKeep) {
    Launch();
    const std::string device = Store.GetText("DeviceID");
    EXPECT_THAT(device, testing::MatchesRegex("[0-9A-F]{32}"));
    EXPECT_EQ(Request(), "/GetUser DeviceID=" + device + "&Version=0.70&Uncommited=0|0|0");
    EXPECT_EQ(PleaseWait(), "Checking server games and stats...");
    std::vector<std::string> words = Texts();
    // One-character texts are left out, so that what remains is the waiting message, which is
    // drawn as two lines.
    std::erase_if(words, [](const std::string& text) { return text.size() == 1; });
    EXPECT_THAT(words, testing::ElementsAre("Checking server games and", "stats..."))
        << "no other panel shows";
    EXPECT_TRUE(Display.IsPortrait);
    EXPECT_TRUE(Speakers.IsPlaying("menu_tune"));
    EXPECT_EQ(Speakers.Applied, (AudioConfiguration{SpeakerMode::Stereo, 64, 48000, 32, 512}));

    // The store still holds the identifier from the first launch. The name is set here because it
    // must reach the user before any reply has come.
    Store.Values["UncommittedBonuses"] = "2|0|1";
    Store.Values["PlayerName"] = "Kit";
    Launch();
    EXPECT_EQ(Request(), "/GetUser DeviceID=" + device + "&Version=0.70&Uncommited=2|0|1");
    EXPECT_EQ(AppInstance::User.PlayerName, "Kit");
}

TEST_F(StartUp, EachKindOfReplyLeadsToItsOwnScreen) {
    const std::string failure = "There was an error reaching the server.  Please try again later";
    struct Case {
        std::string Reply;
        std::string Button;
        std::string Message;
        std::string Uncommitted;
    };
    // The device reply must match to the letter: with a line break after it, neither button
    // appears and the waiting text stays. The bonuses are cleared by a reply that starts as a good
    // record, even if its results are broken, but not if it carries the error mark.
    const Case cases[] = {
        {std::string(ROBIN), "Play a random board", "", "0|0|0"},
        {"UNKNOWN_DEVICE_ID", "Create an account", "", "1|0|2"},
        {"UNKNOWN_DEVICE_ID\n", "", "", "1|0|2"},
        {"ok,Robin", "", "", "1|0|2"},
        {std::string(ROBIN) + "~ERROR~", "", failure, "1|0|2"},
        {"OK,Robin,3,2,1,24,4310,abc,[LEVELDATA]1,2,3,4|5", "", failure, "0|0|0"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Reply);
        Store.Values = {{"DeviceID", "mine"}, {"UncommittedBonuses", "1|0|2"}};
        Launch();
        Reply(each.Reply);
        Frame();
        for (const std::string button : {"Play a random board", "Create an account"})
            EXPECT_EQ(IsShown(button), button == each.Button);
        // The waiting panel goes away only for a button. In the two failure cases it is still
        // there together with the message box.
        EXPECT_EQ(PleaseWait().empty(), !each.Button.empty());
        EXPECT_EQ(Message(), each.Message);
        EXPECT_EQ(DebugLog.Lines.back() == "Request State: Finished", !each.Message.empty());
        EXPECT_EQ(Store.GetText("UncommittedBonuses"), each.Uncommitted);
        EXPECT_EQ(Store.GetText("DeviceID"), "mine");
        // In the last case the sound entry 1,2,3,4 comes before the broken one and must not stay
        // behind in the user.
        EXPECT_THAT(AppInstance::User.Results, IsEmpty());
    }
}

TEST_F(StartUp, TheMenuShowsThePlayersRecord) {
    SignIn("OK,Robin,3,2,1,24,5000000000,abc,[LEVELDATA]");
    EXPECT_THAT(Texts(), IsSupersetOf({"Robin", "24", "5000000000"}));
    std::vector<std::string> stocks = Texts();
    std::erase_if(stocks, [](const std::string& text) { return !text.starts_with("x "); });
    EXPECT_THAT(stocks, testing::ElementsAre("x 1", "x 3", "x 2")) << "timers, darts, scrambles";
}

struct Accounts : StartUp {
    Accounts() { Welcome(); }

    void Welcome() {
        Store.Values = {{"DeviceID", "mine"}, {"UncommittedBonuses", "1|0|2"}};
        Launch();
        Reply("UNKNOWN_DEVICE_ID");
    }

    // Types without tapping a field first, so it relies on the form opening with the caret in the
    // name and on Tab leading to the password.
    void Submit(std::string_view form, std::string name, std::string password) {
        Tap(form);
        Type(std::move(name));
        Send(Key::Tab);
        Type(std::move(password));
        Send(Key::Enter);
    }

    TextField& Field(std::string_view name) { return *Find(name).Get<TextField>(); }
};

TEST_F(Accounts, CreatingOrRecoveringSignsInAndTakesTheAccountsIdentifier) {
    // Creating sends the device's own identifier along; recovering does not, since the reply
    // brings the account's. A comma is fine in a password, though a name with one is refused.
    const std::array<const char*, 3> cases[] = {
        {"Create an account", "/CreateAccount Name=Zoë&Password=p, w&DeviceID=mine",
         "Creating new Varnox Account..."},
        {"Recover an account", "/RecoverAccount Name=Zoë&Password=p, w", "Recovering account from server..."},
    };
    for (const auto& [form, request, text] : cases) {
        Welcome();
        Submit(form, "Zoë", "p, w");
        EXPECT_EQ(Request(), request);
        EXPECT_EQ(PleaseWait(), text);
        EXPECT_THAT(Texts(), Not(Contains("p, w")));

        Reply("OK,Zoë,10,10,10,0,0,theirs,[LEVELDATA]");
        Frame();
        EXPECT_THAT(Texts(), IsSupersetOf({"Zoë", "x 10", "Play a random board"}));
        EXPECT_FALSE(IsShown("Password") || IsShown("Create an account") || IsShown("LoginPanel"));
        EXPECT_EQ(Store.GetText("DeviceID"), "theirs");
        Tap("Play a random board");
        // Neither account request carried the bonuses, so they are still uncommitted and go out
        // with the next request, now under the new identifier.
        EXPECT_EQ(Request(), "/GetLevel DeviceID=theirs&LevelID=0&Uncommited=1|0|2");
    }
}

TEST_F(Accounts, ARefusedFieldGetsTheCaretAndNothingIsSent) {
    // The fifth name is 21 characters long. The field takes it whole, and the refusal comes on
    // submitting.
    const std::array<const char*, 4> cases[] = {
        {"Create an account", "", "", "Name"},
        {"Create an account", "a=b", "pw", "Name"},
        {"Create an account", "a,b", "pw", "Name"},
        {"Create an account", "a~ERROR~", "pw", "Name"},
        {"Create an account", "twenty-one characters", "pw", "Name"},
        {"Create an account", "Bo", "", "Password"},
        {"Recover an account", "a&b", "pw", "Name"},
        {"Recover an account", "Bo", "p&w", "Password"},
    };
    for (const auto& [form, name, password, refused] : cases) {
        Submit(form, name, password);
        EXPECT_EQ(Field("Name").Text(), name) << "a form opens empty";
        // Submit leaves the caret in the password, so finding it in the name shows that the
        // refusal moved it there. With both fields empty the name comes first.
        EXPECT_TRUE(Field(refused).IsSelected()) << name;
        Tap("Back");
    }
    EXPECT_THAT(Http.Pending, IsEmpty());
}

TEST_F(Accounts, ATakenNameBringsTheFormBackAsItWas) {
    Submit("Create an account", "Bo", "pw");
    Reply("DUPLICATE_USER");
    EXPECT_EQ(Message(), "This name has already been taken");
    Tap("OK");
    // Lands behind the Bo that is still in the field, which makes Bob: the form has kept both
    // texts and put the caret back in the name.
    Type("b");
    Tap("Create");
    EXPECT_EQ(Request(), "/CreateAccount Name=Bob&Password=pw&DeviceID=mine");
}

TEST_F(Accounts, NoSecondSubmitGetsPastEitherBox) {
    // Tries both ways to submit, the key and the button, since a box could cover the button and
    // still let the key through.
    const auto submitAgain = [this] {
        Send(Key::Enter);
        Tap("Recover");
    };
    Submit("Recover an account", "Bo", "pw");
    submitAgain();
    Reply("UNKNOWN_USER");
    EXPECT_EQ(Message(), "Unknown User");
    submitAgain();
    // Covers both boxes, the waiting panel and the message: a submit that got past either would
    // have left a request here.
    EXPECT_THAT(Http.Pending, IsEmpty());

    Tap("OK");
    // With the box gone the same key sends one request, so it was the box that held it back and
    // not the form.
    Send(Key::Enter);
    EXPECT_EQ(Http.Pending.size(), 1);
}

TEST_F(Accounts, ACreationThatComesToNothingLeadsBackToTheWelcomePanel) {
    // The fourth reply is a readable record, but its identifier is empty, and an account without
    // one counts as a failure. The last reply is no failure: it leads back without a message and
    // logs nothing, hence four log lines for five replies.
    const std::pair<const char*, bool> repliesAndFailures[] = {
        {"~ERROR~", true},
        {"OK,Bo,ten", true},
        {"OK,Bo,1,1,1,0,0,,[LEVELDATA]", true},
        {"OK,Bo,1,1,1,0,0,[LEVELDATA]7,1,1,1", true},
        {"UNKNOWN_USER", false},
    };
    for (const auto& [reply, isFailure] : repliesAndFailures) {
        SCOPED_TRACE(reply);
        Submit("Create an account", "Bo", "pw");
        Reply(reply);
        EXPECT_EQ(Message(), isFailure ? "There was an error reaching the server." : "");
        if (isFailure)
            Tap("OK");
        Frame();
        EXPECT_TRUE(IsShown("Create an account"));
        EXPECT_EQ(Store.GetText("DeviceID"), "mine");
    }
    EXPECT_THAT(DebugLog.Lines, Contains("Request State: Finished").Times(4));
}

} // namespace
} // namespace varnox::test
