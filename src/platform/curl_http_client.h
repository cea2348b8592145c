#pragma once

#include "engine/http.h"
#include "engine/owned.h"

#include <curl/curl.h>

#include <chrono>
#include <filesystem>
#include <list>

namespace varnox {

struct HttpOptions {
    /// When given, its certificates are trusted in place of the system's.
    std::optional<std::filesystem::path> CaFile;
    std::chrono::milliseconds ConnectLimit = std::chrono::seconds(20);
    std::chrono::milliseconds RequestLimit = std::chrono::seconds(60);
    /// A transfer whose reply grows beyond this is aborted.
    std::size_t MostReplyBytes = 16 << 20;
};

/// HTTPS, and nothing else, through libcurl. The certificate and the host are always verified.
class CurlHttpClient : public HttpClient {
public:
    /// Throws when the CA file holds no certificate.
    explicit CurlHttpClient(HttpOptions options = {});
    /// Drops the requests that are under way, without calling back.
    ~CurlHttpClient() override;

    void Get(std::string url, HttpCallback done) override;
    void Poll() override;

    /// Polls until no request to `path` is under way, or for as long as `patience` lasts.
    void Finish(std::string_view path, std::chrono::milliseconds patience);

private:
    class Transfer;

    HttpOptions options;
    Owned<CURLM, curl_multi_cleanup> multi;
    std::list<Transfer> transfers;
};

} // namespace varnox
