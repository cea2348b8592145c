#pragma once

#include <memory>
#include <type_traits>

namespace varnox {

/// An object of a C library, given back to the function `FREE` when its owner goes.
template <class Object, auto FREE>
using Owned = std::unique_ptr<Object, std::integral_constant<decltype(FREE), FREE>>;

} // namespace varnox
