#pragma once

#include "engine/component.h"

namespace varnox {

class Label;
class PanelLookups;
class Sprite;
struct VarnoxResult;

/// One row of the list of boards played; a press on it plays that board again.
class GameBoardRow : public Component {
public:
    // Set by the template.
    Handle<Label> txtGameNumber;
    Handle<Label> txtHighScore;
    Handle<Label> txtStarScore;
    Handle<Label> txtScore;
    Handle<Sprite> Top10Image;
    Handle<Sprite> Number1Image;

    /// One of the player's results, which stay where they are for the whole run.
    const VarnoxResult* Result = nullptr;

    void InitGameBoardRow(const VarnoxResult& result, PanelLookups& panelLookup);
    void ClickPlay();

private:
    Handle<PanelLookups> PanelLookup;
};

} // namespace varnox
