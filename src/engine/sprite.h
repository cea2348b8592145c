#pragma once

#include "engine/component.h"
#include "engine/pen.h"
#include "engine/picture.h"

#include <utility>

namespace varnox {

/// A picture centred on its object, in the world or on a panel.
class Sprite : public Component {
public:
    Sprite(varnox::Picture picture, Vec2 size) : Picture(std::move(picture)), Size(size) {}

    varnox::Picture Picture;
    Vec2 Size;
    /// Multiplies the picture's colours, so a white picture takes it.
    Colour Tint = WHITE;

private:
    void OnDraw(const Pen& pen) const override {
        if (Picture.Compose) {
            Picture.Compose(pen.Faded(Tint.A));
        } else {
            pen.DrawPicture(Picture.Name, Rect::Centred(Size), Tint);
        }
    }
};

} // namespace varnox
