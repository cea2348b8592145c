/*
 * Splits the text at line breaks, and at blanks if it wraps, then draws the lines from the top
 * down, shrinking those still too wide.
 */
#include "engine/label.h"

#include "engine/pen.h"

#include <algorithm>

namespace varnox {

void Label::OnDraw(const Pen& pen) const {
    const std::vector<std::string_view> lines = Lines(pen);
    // Three lines with a height of 2 go to y = 2, 0 and -2.
    float y = LineHeight * (static_cast<float>(lines.size()) - 1) / 2;

    for (const std::string_view line : lines) {
        TextStyle style = Style;
        if (MaxWidth > 0)
            style.Size *= MaxWidth / std::max(MaxWidth, pen.TextWidth(line, Style.Size));
        pen.DrawText(line, {0, y}, style);
        y -= LineHeight;
    }
}

std::vector<std::string_view> Label::Lines(const Pen& pen) const {
    std::vector<std::string_view> lines;
    for (std::string_view rest = Text; !rest.empty();) {
        std::string_view line = rest.substr(0, rest.find('\n'));
        if (Wraps)
            line = line.substr(0, FittingLength(pen, line));
        lines.push_back(line);

        rest.remove_prefix(line.size());
        // Takes one line break only, so a second one in a row yields an empty line. After a wrap
        // it drops the blanks instead, up to the end if nothing else follows.
        rest.remove_prefix(rest.starts_with('\n') ? 1 : std::min(rest.find_first_not_of(' '), rest.size()));
    }
    return lines;
}

std::size_t Label::FittingLength(const Pen& pen, std::string_view line) const {
    while (pen.TextWidth(line, Style.Size) > MaxWidth) {
        const std::size_t blank = line.rfind(' ');
        // A single long word stays whole and is left for OnDraw to shrink.
        if (blank == std::string_view::npos || blank == 0)
            break;
        line = line.substr(0, blank);
    }
    return line.size();
}

} // namespace varnox
