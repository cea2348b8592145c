#pragma once

#include <string>
#include <vector>

namespace varnox::backend {

/// The tile codes of a random board on which no word stands, in the order of a level reply.
std::vector<std::string> DealBoard();

} // namespace varnox::backend
