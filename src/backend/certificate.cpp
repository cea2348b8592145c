/*
 * Makes a new P-256 key and a certificate signed with that same key, and returns both as PEM text.
 * Describe fills in the names, dates and extensions, then the public key is set, and the signature
 * comes last because it covers everything set before it. A step that fails throws through Check,
 * so no half-made pair is returned.
 */
#include "backend/certificate.h"

#include "engine/owned.h"
#include "engine/random.h"
#include "link/bytes.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace varnox::backend {
namespace {

constexpr const char* CURVE = "P-256";
constexpr const char* HOSTS = "DNS:localhost,IP:127.0.0.1,IP:::1";
// Neither a wrong clock nor the years may lock a player out of their own game.
constexpr const char* VALID_FROM = "19700101000000Z";
constexpr const char* VALID_UNTIL = "99991231235959Z";

void Check(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("cannot make a certificate");
}

// X509_add_ext stores a copy, so the extension made here is still freed on return. The -1 appends
// it behind those already present.
void AddExtension(X509* certificate, int kind, const char* value) {
    const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, kind, value));
    Check(extension && X509_add_ext(certificate, extension.get(), -1) == 1);
}

void Describe(X509* certificate) {
    // Trusted certificates are looked up by name, so no two servers share one.
    const std::string commonName = "Varnox " + Random::SecretIdentifier();
    X509_NAME* name = X509_get_subject_name(certificate);
    Check(X509_NAME_add_entry_by_NID(name, NID_commonName, MBSTRING_ASC, Bytes(commonName), -1, -1, 0) == 1);
    // Copies the subject as it stands now, so the common name must already be in it.
    Check(X509_set_issuer_name(certificate, name) == 1);
    Check(X509_set_version(certificate, X509_VERSION_3) == 1);
    Check(ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1) == 1);
    // This setter picks the encoding by year: 1970 is stored as UTCTime, while 9999 stays
    // GeneralizedTime.
    Check(ASN1_TIME_set_string_X509(X509_getm_notBefore(certificate), VALID_FROM) == 1);
    Check(ASN1_TIME_set_string_X509(X509_getm_notAfter(certificate), VALID_UNTIL) == 1);
    AddExtension(certificate, NID_subject_alt_name, HOSTS);
    AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
}

template <class Writer>
std::string TextFrom(const Writer& write) {
    const Owned<BIO, BIO_free> memory(BIO_new(BIO_s_mem()));
    Check(memory && write(memory.get()) == 1);
    // Points into the BIO's own memory, so the string has to be copied out before the BIO is freed
    // on return.
    char* text = nullptr;
    const long length = BIO_get_mem_data(memory.get(), &text);
    return {text, static_cast<std::size_t>(length)};
}

} // namespace

Certificate MakeSelfSignedCertificate() {
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", CURVE));
    const Owned<X509, X509_free> certificate(X509_new());
    Check(key && certificate);

    Describe(certificate.get());
    Check(X509_set_pubkey(certificate.get(), key.get()) == 1);
    // Success is the size of the signature, not 1, hence the comparison with 0.
    Check(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0);

    return {.Public = TextFrom([&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); }),
            .PrivateKey = TextFrom([&](BIO* out) {
                return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
            })};
}

} // namespace varnox::backend
