/*
 * Builds the three cards through which a player without an account gets in: a welcome card and two
 * forms, one to create an account and one to recover it. Both forms come from BuildForm and differ
 * in their captions and in the MainMenu method that they submit to. Each card and text field is
 * stored in the menu or its PanelLookups, where the menu's code can reach it. A check in every
 * frame brings the welcome card back when no other panel is up.
 */
#include "link/account_rules.h"
#include "menus/main_menu.h"
#include "menus/panel_lookups.h"
#include "scene/effects.h"
#include "scene/kit.h"
#include "scene/screens.h"

#include <fmt/format.h>

#include <algorithm>

namespace varnox {
namespace {

struct Form {
    SceneObject& Panel;
    TextField& Name;
    TextField& Password;
};

// Enter in either field and the main button run the same submit method. The welcome card must
// exist already, because the Back link dereferences its entry in PanelLookups at once.
Form BuildForm(SceneObject& title, MainMenu& menu, const char* heading, const char* submitCaption,
               void (MainMenu::*submit)()) {
    SceneObject& card = kit::Card(title, 560, 1080);
    kit::Heading(card, heading, 96);

    TextField& name = kit::Field(card, "Name", 290);
    TextField& password = kit::Field(card, "Password", 500);
    password.IsMasked = true;
    // The two fields name each other as Next, which makes a ring of two.
    name.Next = password;
    password.Next = name;
    name.OnSubmit = password.OnSubmit = Bind(menu, submit);

    const std::string rule = fmt::format("Name: 1 to {} characters, no  &  =  ,  |\n"
                                         "Password: not empty, no  &  =",
                                         LONGEST_NAME);
    kit::Text(card, rule, {0, 650}, {36, palette::CAPTION}, 2 * kit::CARD_MARGIN);
    kit::MainButton(card, submitCaption, 820, Bind(menu, submit));
    kit::LinkButton(card, "Back", 820 + kit::BUTTON_STEP,
                    kit::Swap(card, *menu.PanelLookup->WelcomeNewPlayerPanel));
    return {card, name, password};
}

void BuildWelcomePanel(SceneObject& title, MainMenu& menu) {
    SceneObject& card = kit::Card(title, 640, 880);
    menu.PanelLookup->WelcomeNewPlayerPanel = card;

    kit::Heading(card, "Welcome!", 104);
    kit::Paragraph(card, "Slide the letters, pop the words and beat the clock. An account keeps your scores.",
                   270);
    constexpr float FIRST = 480;
    kit::MainButton(card, "Create an account", FIRST, Bind(menu, &MainMenu::ClickCreateAccount));
    kit::PlainButton(card, "Recover an account", FIRST + kit::BUTTON_STEP,
                     Bind(menu, &MainMenu::ClickRecoverAccount));
    kit::LinkButton(card, "How to play", FIRST + 2 * kit::BUTTON_STEP, Bind(menu, &MainMenu::ClickTutorial));
}

/// An account creation that fails leaves no panel at all, which would be a dead end.
void WelcomeWhenNothingIsShown(const PanelLookups& panels) {
    // Every entry is dereferenced, so all of these panels must be in place before the first frame.
    // A new panel that may stand alone belongs in this list, or the welcome card will appear along
    // with it.
    const auto others = {panels.GameSelectPanel, panels.CreateAccountPanel, panels.RecoverAccountPanel,
                         panels.LoginPanel, panels.PanelWithOKButton};
    if (std::ranges::none_of(others, [](const auto& panel) { return panel->IsShown(); }))
        panels.WelcomeNewPlayerPanel->Show();
}

} // namespace

void BuildAccountPanels(SceneObject& title, MainMenu& menu) {
    // Comes first, since both forms link back to this card.
    BuildWelcomePanel(title, menu);
    menu.Object().Add<EveryFrame>([panels = menu.PanelLookup] { WelcomeWhenNothingIsShown(*panels); });

    const Form create =
        BuildForm(title, menu, "New account", "Create", &MainMenu::ClickCreateAccountFromServer);
    menu.PanelLookup->CreateAccountPanel = create.Panel;
    // The two forms look alike but fill different members: this one the txtCreate pair, the
    // recovery form txtUserName and txtPassword.
    menu.txtCreateUserName = create.Name;
    menu.txtCreatePassword = create.Password;

    const Form recover =
        BuildForm(title, menu, "Recover your account", "Recover", &MainMenu::ClickRecoverAccountFromServer);
    menu.PanelLookup->RecoverAccountPanel = recover.Panel;
    menu.txtUserName = recover.Name;
    menu.txtPassword = recover.Password;
}

} // namespace varnox
