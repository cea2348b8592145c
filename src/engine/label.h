#pragma once

#include "engine/component.h"
#include "engine/painter.h"

#include <string>
#include <vector>

namespace varnox {

/// Lines of text, centred up and down on their object, in the world or on a panel.
class Label : public Component {
public:
    Label(std::string text, const TextStyle& style) : Text(std::move(text)), Style(style) {}

    std::string Text;
    TextStyle Style;
    /// From one line to the next.
    float LineHeight = 1.3f * Style.Size;
    /// A line that is wider shrinks to fit. 0 for no limit.
    float MaxWidth = 0;
    /// Whether lines are first broken at blanks to fit `MaxWidth`.
    bool Wraps = false;

private:
    void OnDraw(const Pen& pen) const override;
    std::vector<std::string_view> Lines(const Pen& pen) const;
    std::size_t FittingLength(const Pen& pen, std::string_view line) const;
};

} // namespace varnox
