#pragma once

#include "engine/component.h"
#include "engine/http.h"

#include <string_view>

namespace varnox {

class Label;
class PanelLookups;
class SoundSource;
class TextField;

/// The menu screen. It starts the game up, signs the player in, and leads to the boards and the tutorial.
class MainMenu : public Component {
public:
    /// The names of the objects that carry the pictures of the first two tutorial panels.
    static constexpr std::string_view FIRST_TUTORIAL_PICTURES = "Tut1FlippingImage";
    static constexpr std::string_view SECOND_TUTORIAL_PICTURES = "Tut2FlippingImage";

    // All set by the scene.
    Handle<PanelLookups> PanelLookup;
    Handle<Label> PlayerName;
    /// Games and points, on two lines.
    Handle<Label> PlayerValues;
    // The form that recovers an account, and the one that creates it.
    Handle<TextField> txtUserName;
    Handle<TextField> txtPassword;
    Handle<TextField> txtCreateUserName;
    Handle<TextField> txtCreatePassword;
    Handle<Label> txtTimers;
    Handle<Label> txtDarts;
    Handle<Label> txtScrambles;
    Handle<SoundSource> MainMusicLoop;

    /// The game's start-up, up to asking the game server who plays on this device.
    void Initialize();
    void UpdatePlayerStatValues();

    void ClickPlayRandomGame();
    void ClickPlayGameOfDay();
    void ClickShowGameList();
    void ClickTutorial();
    void ClickTutorial2();

    // These two open the forms, and the next two submit them.
    void ClickCreateAccount();
    void ClickRecoverAccount();
    void ClickCreateAccountFromServer();
    void ClickRecoverAccountFromServer();

private:
    void OnCreate() override;
    void StartPictures(std::string_view objectName);

    static void GetDeviceID();
    void AfterGetUser(const HttpRequest& request, const std::optional<HttpResponse>& response);
    void AfterCreateAccount(const HttpRequest& request, const std::optional<HttpResponse>& response);
    void AfterRecoverAccount(const HttpRequest& request, const std::optional<HttpResponse>& response);
    std::optional<std::string> HandleAccountReply(const HttpRequest& request,
                                                  const std::optional<HttpResponse>& response);
    void SignIn(std::string_view userRecord);
    void ShowFailure(const HttpRequest& request, const char* message);
};

} // namespace varnox
