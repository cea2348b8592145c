/*
 * Makes and checks password hashes with libsodium's Argon2id, starting the library before either.
 */
#include "backend/password.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace varnox::backend {
namespace {

void StartSodium() {
    // A repeated start gives 1, which is no failure, so this may run before each use.
    if (sodium_init() < 0)
        throw std::runtime_error("cannot start libsodium");
}

} // namespace

std::string HashPassword(std::string_view password, const HashCost& cost) {
    StartSodium();
    std::array<char, crypto_pwhash_argon2id_STRBYTES> hash{};
    if (crypto_pwhash_argon2id_str(hash.data(), password.data(), password.size(), cost.Passes, cost.Bytes) !=
        0)
        throw std::runtime_error("cannot hash a password");
    return hash.data();
}

bool PasswordMatches(std::string_view password, const std::string& hash) {
    StartSodium();
    // Salt and cost are read from the hash itself, so hashes made at another cost still match.
    return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace varnox::backend
