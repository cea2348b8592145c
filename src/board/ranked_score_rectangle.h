#pragma once

#include "engine/component.h"

#include <string_view>

namespace varnox {

class Label;

/// One row of a board's top list.
class RankedScoreRectangle : public Component {
public:
    // Set by the scene.
    Handle<Label> txtRank;
    Handle<Label> txtName;
    Handle<Label> txtScore;

    /// `values` is "name,score".
    void Init(int rank, std::string_view values);
};

} // namespace varnox
