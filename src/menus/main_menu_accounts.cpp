// Finding out who plays: by the device at start-up, or else through one of the two account forms.

#include "menus/main_menu.h"

#include "engine/label.h"
#include "engine/random.h"
#include "engine/settings.h"
#include "engine/text_field.h"
#include "link/account_rules.h"
#include "link/app_instance.h"
#include "link/exchange.h"
#include "link/requests.h"
#include "link/security.h"
#include "menus/panel_lookups.h"
#include "wordlist/word_list.h"

namespace varnox {
namespace {

constexpr const char* START_UP_FAILED = "There was an error reaching the server.  Please try again later";
constexpr const char* ACCOUNT_REQUEST_FAILED = "There was an error reaching the server.";

// Serves both forms. The fields are emptied each time, so a name or password from an earlier visit
// does not come back, and the caret is set last, when the form is already shown.
void OpenForm(const PanelLookups& panels, SceneObject& form, TextField& name, TextField& password) {
    panels.WelcomeNewPlayerPanel->Hide();
    form.Show();
    name.SetText("");
    password.SetText("");
    name.Select();
}

/// A field that is refused gets the caret, and that is all the player is told.
bool Accept(TextField& field, bool (*isAllowed)(std::string_view)) {
    if (isAllowed(field.Text()))
        return true;
    field.Select();
    return false;
}

} // namespace

void MainMenu::Initialize() {
    // This comes first because the request below sends the identifier that it puts into
    // AppInstance.
    GetDeviceID();
    AppInstance::InitUncommittedBonuses();
    // This has to run before the please-wait box: it hides LoginPanel, the very panel that
    // ShowPleaseWait shows.
    PanelLookup->SetupPanelsForStart();
    PanelLookup->ShowPleaseWait("Checking server games and stats...");
    WordList::InitWordList();
    SendRequest(GetUserRequest{AppInstance::DeviceID.value_or(""), AppInstance::UncommittedBonusString},
                Bind(*this, &MainMenu::AfterGetUser));
}

void MainMenu::GetDeviceID() {
    Settings& settings = Settings::Current();
    // The identifier is all that a request shows of who sends it, so it must be one that nobody can guess.
    if (!settings.HasKey(setting::DEVICE_ID))
        settings.SetText(setting::DEVICE_ID, Random::SecretIdentifier());
    AppInstance::DeviceID = settings.GetText(setting::DEVICE_ID);

    if (settings.HasKey(setting::PLAYER_NAME))
        AppInstance::User.PlayerName = settings.GetText(setting::PLAYER_NAME);
}

void MainMenu::AfterGetUser(const HttpRequest& request, const std::optional<HttpResponse>& response) {
    const std::optional<std::string> text = Security::OpenReply(request, response);
    if (!text) {
        ShowFailure(request, START_UP_FAILED);
    } else if (text->starts_with(UserRecord::PREFIX)) {
        // The bonuses went out with this request, and the record prefix alone is taken as the sign
        // that they arrived. They are cleared before the record is read, so even an unreadable
        // record does not keep them.
        AppInstance::ResetUncommittedBonuses();
        if (UserRecord::Read(*text)) {
            SignIn(*text);
        } else {
            ShowFailure(request, START_UP_FAILED);
        }
    } else if (text == reply::UNKNOWN_DEVICE_ID) {
        PanelLookup->LoginPanel->Hide();
        PanelLookup->WelcomeNewPlayerPanel->Show();
    }
}

void MainMenu::ClickCreateAccount() {
    OpenForm(*PanelLookup, *PanelLookup->CreateAccountPanel, *txtCreateUserName, *txtCreatePassword);
}

void MainMenu::ClickRecoverAccount() {
    OpenForm(*PanelLookup, *PanelLookup->RecoverAccountPanel, *txtUserName, *txtPassword);
}

void MainMenu::ClickCreateAccountFromServer() {
    // The check stops at the first refused field, so with both wrong the caret lands on the name.
    if (!Accept(*txtCreateUserName, IsAllowedName) || !Accept(*txtCreatePassword, FitsInMessage))
        return;
    PanelLookup->CreateAccountPanel->Hide();
    PanelLookup->ShowPleaseWait("Creating new Varnox Account...");
    SendRequest(CreateAccountRequest{txtCreateUserName->Text(), txtCreatePassword->Text(),
                                     AppInstance::DeviceID.value_or("")},
                Bind(*this, &MainMenu::AfterCreateAccount));
}

void MainMenu::ClickRecoverAccountFromServer() {
    if (!Accept(*txtUserName, FitsInMessage) || !Accept(*txtPassword, FitsInMessage))
        return;
    // This form stays up during the request, unlike the one for a new account. HandleAccountReply
    // hides it on success, so after a failure the player still has the fields at hand.
    PanelLookup->ShowPleaseWait("Recovering account from server...");
    SendRequest(RecoverAccountRequest{txtUserName->Text(), txtPassword->Text()},
                Bind(*this, &MainMenu::AfterRecoverAccount));
}

void MainMenu::AfterCreateAccount(const HttpRequest& request, const std::optional<HttpResponse>& response) {
    // An empty result means that HandleAccountReply has dealt with the reply. It equals no text,
    // so nothing more happens here.
    if (HandleAccountReply(request, response) == reply::DUPLICATE_USER) {
        PanelLookup->ShowMessage("This name has already been taken");
        PanelLookup->CreateAccountPanel->Show();
        txtCreateUserName->Select();
    }
}

void MainMenu::AfterRecoverAccount(const HttpRequest& request, const std::optional<HttpResponse>& response) {
    if (HandleAccountReply(request, response) == reply::UNKNOWN_USER)
        PanelLookup->ShowMessage("Unknown User");
}

/// Deals with success and failure, which are the same for both forms. Gives back any other reply text.
std::optional<std::string> MainMenu::HandleAccountReply(const HttpRequest& request,
                                                        const std::optional<HttpResponse>& response) {
    // The wait is over whatever the reply says, so the box goes before the cases part.
    PanelLookup->LoginPanel->Hide();
    std::optional<std::string> text = Security::OpenReply(request, response);
    if (text && !text->starts_with(UserRecord::PREFIX))
        return text;

    const std::optional<UserRecord> record = text ? UserRecord::Read(*text) : std::nullopt;
    // A record without an identifier counts as a failure. Storing the empty text would overwrite
    // the identifier of this device, and GetDeviceID would not make a new one, since it only looks
    // whether the key exists.
    if (record && !record->DeviceID.empty()) {
        // The identifier in the record replaces the current one, in memory for later requests of
        // this run and in the settings for the next start.
        AppInstance::DeviceID = record->DeviceID;
        Settings::Current().SetText(setting::DEVICE_ID, record->DeviceID);
        PanelLookup->RecoverAccountPanel->Hide();
        SignIn(*text);
    } else {
        ShowFailure(request, ACCOUNT_REQUEST_FAILED);
    }
    return std::nullopt;
}

// The caller must have read the record with success. The user is filled from it first, because the
// label below takes its name from there.
void MainMenu::SignIn(std::string_view userRecord) {
    AppInstance::User.InitVarnoxUserWithString(userRecord);
    PanelLookup->LoginPanel->Hide();
    PanelLookup->GameSelectPanel->Show();
    PlayerName->Text = AppInstance::User.PlayerName.value_or("");
    UpdatePlayerStatValues();
}

void MainMenu::ShowFailure(const HttpRequest& request, const char* message) {
    PanelLookup->ShowMessage(message);
    LogFailedRequest(request);
}

} // namespace varnox
