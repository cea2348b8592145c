#pragma once

#include "link/app_instance.h"
#include "link/exchange.h"
#include "link/key_file.h"
#include "link/security.h"
#include "platform/curl_http_client.h"
#include "platform/local_server.h"

namespace varnox::test {

/// The real server process, with the game's real link pointed at it.
class LinkedServer {
public:
    static constexpr std::chrono::seconds PATIENCE{60};

    explicit LinkedServer(const std::filesystem::path& dataDir,
                          const std::vector<std::string>& arguments = {})
        : Process(VARNOX_SERVER_PROGRAM, dataDir, arguments) {
        AppInstance::Setup(Url);
        LoadKeyFile(Process.KeyFile());
    }

    /// The text of the accepted reply; nothing for a failed request.
    template <class Request>
    std::optional<std::string> Ask(const Request& request) {
        std::optional<std::string> text;
        SendRequest(request, [&](const auto& sent, const auto& response) {
            text = Security::OpenReply(sent, response);
        });
        // Longer than the client's own limit, so the callback has come by the end.
        Http.Finish(Request::PATH, 2 * PATIENCE);
        return text;
    }

    LocalServer Process;
    const std::string Url = Process.WaitForUrl();
    CurlHttpClient Http{{.CaFile = Process.CertificateFile(), .RequestLimit = PATIENCE}};
};

} // namespace varnox::test
