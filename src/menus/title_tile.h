#pragma once

#include "engine/component.h"

namespace varnox {

class Label;
class Sprite;

/// A letter that rises over the title screen, coloured as it might be on the board.
class TitleTile : public Component {
public:
    /// Set by the template.
    Handle<Label> Text;

    void Init(char letter);
    void StartFloating(float speed, float endPosY);

private:
    void OnCreate() override;
    void OnFrame(float frameSeconds) override;

    Handle<Sprite> Image;
    /// In world units a second.
    float Speed = 0;
    float EndPosY = 0;
};

} // namespace varnox
