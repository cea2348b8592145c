#pragma once

#include "list_plan.h"

namespace varnox {

/// The slots of one list, filled with the most wanted words that its plan has room for. An empty text stands
/// for an empty slot. Throws if the words do not suffice.
std::vector<std::string> MakeList(const ListPlan& plan, const std::vector<std::string>& rankedWords);

} // namespace varnox
