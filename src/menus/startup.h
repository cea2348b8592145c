#pragma once

#include "menus/panel_lookups.h"

namespace varnox {

/// Makes sure that the scene starts on the menu.
class Startup : public Component {
public:
    /// Set by the scene.
    Handle<PanelLookups> PanelLookup;

private:
    void OnStart() override {
        PanelLookup->MainPanel->Show();
        PanelLookup->BoardPanel->Hide();
    }
};

} // namespace varnox
