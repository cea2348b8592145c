/*
 * Passes the inputs that libFuzzer makes to the target's Fuzz.
 */
#include "fuzz/fuzz_target.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t count) {
    varnox::test::Fuzz({reinterpret_cast<const char*>(bytes), count});
    return 0;
}
