/*
 * Runs the HTTP client against a real server on this machine, over TLS, with a certificate that
 * the server makes in a temporary folder. Fetch sends one request, waits for it and gives the name
 * of the state in which it ended; Note is the callback that records this along with the response.
 * Tests that need a silent server freeze its process. Callbacks come only while the client is
 * being polled or finished, and the tests hold it to that.
 */
#include "platform/curl_http_client.h"

#include "platform/local_server.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>

namespace varnox {
namespace {

using namespace std::chrono_literals;

constexpr auto PATIENCE = 90s;

struct Https : testing::Test {
    // Runs before the members are destroyed. A stopped process does not act on a request to end,
    // so the server has to go on before its owner ends it.
    ~Https() override { kill(Server.ProcessID(), SIGCONT); }

    /// The system still takes its connections, but the server says nothing.
    void FreezeServer() const {
        kill(Server.ProcessID(), SIGSTOP);
        // The signal alone does not say when the process has stopped; without this wait it could
        // still answer the next request.
        waitpid(Server.ProcessID(), nullptr, WUNTRACED);
    }

    HttpCallback Note() {
        return [this](const HttpRequest& request, const std::optional<HttpResponse>& response) {
            EXPECT_EQ(response.has_value(), request.State == TransferState::Finished);
            Ends.emplace_back(NameOf(request.State));
            Response = response;
        };
    }

    /// The name of the state in which a request ends.
    std::string Fetch(CurlHttpClient& client, const std::string& url) {
        Ends.clear();
        client.Get(url, Note());
        EXPECT_TRUE(Ends.empty()) << "called back before a poll";
        client.Finish("/GetUser", PATIENCE);
        // A further poll after the end must not call back a second time.
        client.Poll();
        EXPECT_EQ(Ends.size(), 1U);
        return Ends.at(0);
    }

    std::string Fetch(const HttpOptions& options, const std::string& url) {
        CurlHttpClient client(options);
        return Fetch(client, url);
    }

    // The order counts: the server needs the folder, and the address needs the server. On the way
    // out the server ends before its folder goes.
    test::TemporaryFolder Folder;
    LocalServer Server{VARNOX_SERVER_PROGRAM, Folder.Path};
    std::string Base = Server.WaitForUrl();
    std::string Url = Base + "/GetUser";
    std::string PortAndPath = Url.substr(Url.rfind(':'));
    HttpOptions Trusting{.CaFile = Server.CertificateFile()};
    std::vector<std::string> Ends;
    std::optional<HttpResponse> Response;
};

TEST_F(Https, GivesStatusAndBodyAndLetsACallbackSendTheNextRequest) {
    CurlHttpClient client(Trusting);
    client.Get(Base + "/Nowhere", [&](const auto&, const auto& response) {
        EXPECT_EQ(response.value().Status, 404);
        // Sent from inside a callback, while the client is still busy with the first request.
        client.Get(Url, Note());
    });
    client.Finish("/Nowhere", PATIENCE);
    client.Finish("/GetUser", PATIENCE);
    EXPECT_EQ(Response.value().Status, 200);
    // The limit in AbortsAReplyThatIsTooLarge is one byte below this size.
    EXPECT_EQ(Response.value().Body.size(), 44U);
}

TEST_F(Https, TalksOnlyToATrustedCertificateThatNamesTheHost) {
    const test::TemporaryFolder otherFolder;
    LocalServer other(VARNOX_SERVER_PROGRAM, otherFolder.Path);
    other.WaitForUrl();

    // The first address is named in the certificate and the second is not, though both go to the
    // same port. The last two requests use the right address but do not trust this server's
    // certificate.
    EXPECT_EQ(Fetch(Trusting, "https://localhost" + PortAndPath), "Finished");
    EXPECT_EQ(Fetch(Trusting, "https://other.localhost" + PortAndPath), "Failed");
    EXPECT_EQ(Fetch(HttpOptions{}, Url), "Failed");
    EXPECT_EQ(Fetch(HttpOptions{.CaFile = other.CertificateFile()}, Url), "Failed");
}

TEST_F(Https, FailsForAnyOtherAddressWithoutSendingAnything) {
    // A request that did go out would run into its time limit.
    FreezeServer();
    for (const std::string& url :
         {"http://127.0.0.1" + PortAndPath, "file://" + Server.KeyFile().string(), std::string("https://")})
        EXPECT_EQ(Fetch(Trusting, url), "Failed") << url;
}

TEST_F(Https, RefusesACaFileWithoutACertificate) {
    // A missing file, a folder, and a PEM file that holds a key instead of a certificate.
    for (const auto& file : {Folder.Path / "missing", Folder.Path, Server.KeyFile()})
        EXPECT_THROW(CurlHttpClient({.CaFile = file}), std::runtime_error) << file;
}

TEST_F(Https, GoesToLoopbackWithoutAProxy) {
    setenv("https_proxy", "http://127.0.0.1:1", 1);
    EXPECT_EQ(Fetch(Trusting, Url), "Finished");
    // The environment belongs to the whole process, so later tests would see the proxy too.
    unsetenv("https_proxy");
}

TEST_F(Https, AbortsAReplyThatIsTooLarge) {
    EXPECT_EQ(Fetch({.CaFile = Trusting.CaFile, .MostReplyBytes = 43}, Url), "Aborted");
}

TEST_F(Https, TellsItsTwoTimeLimitsApart) {
    CurlHttpClient connected({.CaFile = Trusting.CaFile, .RequestLimit = 3s});
    // Leaves an open connection in this client. After the freeze its next request gets past
    // connecting and runs into the request limit, while a new client is stuck in the TLS handshake
    // and runs into the connect limit.
    ASSERT_EQ(Fetch(connected, Url), "Finished");
    FreezeServer();
    EXPECT_EQ(Fetch({.CaFile = Trusting.CaFile, .ConnectLimit = 50ms}, Url), "ConnectionTimedOut");
    EXPECT_EQ(Fetch(connected, Url), "TimedOut");
}

TEST_F(Https, AtQuitWaitsOnlyForOnePathAndOnlySoLong) {
    FreezeServer();
    {
        CurlHttpClient client(Trusting);
        client.Get(Url, Note());
        // No request for this path is under way, so this returns at once in spite of the long
        // patience.
        client.Finish("/UpdateScore", PATIENCE);
        client.Finish("/GetUser", 50ms);
    }
    // Looked at after the client is gone: destroying it with a request still open must not call
    // back either.
    EXPECT_TRUE(Ends.empty());
}

} // namespace
} // namespace varnox
