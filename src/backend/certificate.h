#pragma once

#include <string>

namespace varnox::backend {

/// A TLS certificate and its private key, both as PEM text.
struct Certificate {
    std::string Public;
    std::string PrivateKey;
};

/// Valid for localhost and the loopback addresses, at any date.
Certificate MakeSelfSignedCertificate();

} // namespace varnox::backend
