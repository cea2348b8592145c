#pragma once

#include "engine/scene.h"

namespace varnox {

class PanelLookups;

/// The whole game as one scene. It needs the engine's services, the server's address and the cipher's key,
/// and starts up as it is made.
class Game : public Scene {
public:
    Game();

    PanelLookups& Panels() const;

    /// Falls silent. A round whose clock has run out ends at once, so that its score is sent.
    void Quit();

private:
    Handle<PanelLookups> panels;
};

} // namespace varnox
