/*
 * Names the colours that the screens share, fixed at compile time, so that a change here reaches
 * the places that use the name.
 */
#pragma once

#include "engine/colour.h"

namespace varnox::palette {

constexpr Colour SKY_TOP = Colour::Hex(0x58b4f7);
constexpr Colour SKY_BOTTOM = Colour::Hex(0xd9f1ff);

constexpr Colour INK = Colour::Hex(0x14285a);
constexpr Colour CAPTION = Colour::Hex(0x52679a);
constexpr Colour LINK = Colour::Hex(0x1f5bd8);
constexpr Colour ALARM = Colour::Hex(0xd81e3f);

constexpr Colour CARD = Colour::Hex(0xfbfdff);
// Shadow and scrim are INK at 16 % and 45 % opacity, so they follow a change to INK, which must
// stay defined above them.
constexpr Colour SHADOW = INK.Faded(0.16f);
constexpr Colour SCRIM = INK.Faded(0.45f);
/// Behind every other row of a list.
constexpr Colour STRIPE = Colour::Hex(0xeff5fe);
constexpr Colour PALE = Colour::Hex(0xe5f0ff);
constexpr Colour PALE_EDGE = Colour::Hex(0xb3cbee);
constexpr Colour GOLD = Colour::Hex(0xffc531);
constexpr Colour GOLD_EDGE = Colour::Hex(0xdb9208);
constexpr Colour PALE_GOLD = Colour::Hex(0xfff3d1);

constexpr Colour TRAY = Colour::Hex(0xdcecfb);
constexpr Colour BAR_TRACK = Colour::Hex(0xd5e4f7);
constexpr Colour BAR = Colour::Hex(0x2fbf71);

} // namespace varnox::palette
