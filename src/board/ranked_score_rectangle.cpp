/*
 * Splits one row's text over its labels and picks out the player's own row by an exact match of
 * names.
 */
#include "board/ranked_score_rectangle.h"

#include "engine/label.h"
#include "link/app_instance.h"
#include "link/text_fields.h"

#include <fmt/format.h>

namespace varnox {
namespace {

constexpr Colour OWN_NAME{1, 0, 0, 1};
constexpr Colour OTHER_NAME{0.1f, 0.2f, 0.6f, 1};

} // namespace

void RankedScoreRectangle::Init(int rank, std::string_view values) {
    const std::vector<std::string_view> pieces = Split(values, ',');
    txtRank->Text = fmt::format("#{}", rank);
    txtName->Text = pieces.at(0);
    // Throws std::out_of_range if there is no second piece; pieces after it are ignored.
    txtScore->Text = pieces.at(1);
    txtName->Style.Ink = txtName->Text == AppInstance::User.PlayerName ? OWN_NAME : OTHER_NAME;
}

} // namespace varnox
