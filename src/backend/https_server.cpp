#include "backend/https_server.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <fmt/format.h>

namespace varnox::backend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::awaitable;
using asio::use_awaitable;
using Tcp = asio::ip::tcp;
using Stream = beast::ssl_stream<beast::tcp_stream>;
using Request = http::request<http::empty_body>;
using Response = http::response<http::string_body>;

/// For a whole handshake or a whole request, the wait for it included, so that trickling bytes gains nothing.
constexpr std::chrono::seconds TIME_TO_ASK{10};
constexpr std::chrono::seconds TIME_TO_TAKE_REPLY{60};
constexpr std::chrono::seconds TIME_TO_CLOSE{2};
constexpr std::chrono::milliseconds PAUSE_WHEN_FULL{50};
constexpr std::uint32_t MOST_REQUEST_BYTES = 8 << 10;
/// They mostly wait for the disk; this many requests can share a commit.
constexpr int ANSWERING_THREADS = 16;
constexpr int HASHING_THREADS = 2;
/// A few seconds of work. Each holds its connection until its turn, whether or not the client is still there.
constexpr int MOST_PENDING_HASHES = 64;

asio::ssl::context MakeTlsContext(const TlsFiles& files) {
    asio::ssl::context tls(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    // Otherwise OpenSSL asks at the terminal for the password of a locked key.
    tls.set_password_callback([](auto...) { return std::string(); });

    beast::error_code error;
    tls.use_certificate_chain_file(files.Certificate, error);
    if (error) {
        throw std::runtime_error(
            fmt::format("cannot read a PEM certificate from {}", files.Certificate.string()));
    }
    tls.use_private_key_file(files.PrivateKey, asio::ssl::context::pem, error);
    if (error || SSL_CTX_check_private_key(tls.native_handle()) != 1) {
        throw std::runtime_error(
            fmt::format("cannot read the certificate's key from {}", files.PrivateKey.string()));
    }
    return tls;
}

Tcp::acceptor Listen(asio::io_context& network, const HostAndPort& address) {
    try {
        const auto found = Tcp::resolver(network).resolve(address.Host, std::to_string(address.Port.value()),
                                                          Tcp::resolver::passive);
        return {network, found.begin()->endpoint()};
    } catch (const beast::system_error& error) {
        throw std::runtime_error(
            fmt::format("cannot listen on {}: {}", address.Write(), error.code().message()));
    }
}

/// A response after which the connection is closed.
Response Refusal(http::status status) {
    Response response;
    response.result(status);
    response.keep_alive(false);
    return response;
}

/// One thread moves all bytes and never waits; the answers are worked out on the others.
class HttpsServer {
public:
    HttpsServer(Exchanges& exchanges, const HostAndPort& address, const TlsFiles& files)
        : exchanges(exchanges), tls(MakeTlsContext(files)), acceptor(Listen(network, address)) {}

    ~HttpsServer() {
        // An answer that has been begun is finished; those that still queue are dropped.
        answering.stop();
        hashing.stop();
        answering.join();
        hashing.join();
    }

    std::uint16_t Port() const { return acceptor.local_endpoint().port(); }

    void Run() {
        signals.async_wait([this](auto...) { network.stop(); });
        co_spawn(network, Accept(),
                 [](const std::exception_ptr& failure) { std::rethrow_exception(failure); });
        network.run();
    }

private:
    awaitable<void> Accept() {
        while (true) {
            beast::error_code error;
            Tcp::socket socket = co_await acceptor.async_accept(redirect_error(use_awaitable, error));
            if (!error) {
                co_spawn(network, Converse(std::move(socket)), asio::detached);
            } else {
                // Out of descriptors, as a rule: trying again at once would only spin.
                asio::steady_timer pause(network, PAUSE_WHEN_FULL);
                co_await pause.async_wait(use_awaitable);
            }
        }
    }

    /// A connection that breaks or runs out of time ends this by an exception, which nobody needs to hear of.
    awaitable<void> Converse(Tcp::socket socket) {
        socket.set_option(Tcp::no_delay(true));
        Stream stream(std::move(socket), tls);
        beast::tcp_stream& connection = stream.next_layer();

        connection.expires_after(TIME_TO_ASK);
        co_await stream.async_handshake(Stream::server, use_awaitable);

        std::string received;
        for (bool isKeptAlive = true; isKeptAlive;) {
            connection.expires_after(TIME_TO_ASK);
            Response response = co_await ReadAndAnswer(stream, received);
            response.prepare_payload();
            isKeptAlive = response.keep_alive();

            connection.expires_after(TIME_TO_TAKE_REPLY);
            co_await http::async_write(stream, response, use_awaitable);
        }

        connection.expires_after(TIME_TO_CLOSE);
        co_await stream.async_shutdown(use_awaitable);
    }

    /// Takes one request from the front of `received`, which keeps whatever came behind it.
    awaitable<Response> ReadAndAnswer(Stream& stream, std::string& received) {
        // The parser is not left to read, because its own limit counts only what it has yet to parse.
        auto buffer = asio::dynamic_buffer(received, MOST_REQUEST_BYTES);
        beast::error_code error;
        const std::size_t size =
            co_await asio::async_read_until(stream, buffer, "\r\n\r\n", redirect_error(use_awaitable, error));
        if (error == asio::error::not_found)
            co_return Refusal(http::status::request_header_fields_too_large);
        if (error)
            throw beast::system_error(error);

        http::request_parser<http::empty_body> parser;
        parser.header_limit(MOST_REQUEST_BYTES);
        parser.put(asio::buffer(received, size), error);
        buffer.consume(size);
        if (error == http::error::body_limit || (!error && !parser.is_done()))
            co_return Refusal(http::status::payload_too_large);
        if (error)
            throw beast::system_error(error);

        const Request& request = parser.get();
        if (Exchanges::NeedsPasswordHash(request.target())) {
            co_return co_await AnswerWithHash(request);
        }
        co_return co_await co_spawn(answering, Answer(request), use_awaitable);
    }

    awaitable<Response> AnswerWithHash(const Request& request) {
        if (pendingHashes == MOST_PENDING_HASHES)
            co_return Refusal(http::status::service_unavailable);

        ++pendingHashes;
        auto [failure, response] = co_await co_spawn(hashing, Answer(request), as_tuple(use_awaitable));
        --pendingHashes;
        if (failure)
            std::rethrow_exception(failure);
        co_return std::move(response);
    }

    awaitable<Response> Answer(const Request& request) {
        auto reply = request.method() == http::verb::get ? exchanges.Answer(request.target()) : std::nullopt;
        if (!reply)
            co_return Refusal(http::status::not_found);

        Response response(http::status::ok, request.version(), std::move(*reply));
        response.set(http::field::content_type, "text/plain");
        response.set(http::field::cache_control, "no-store");
        response.keep_alive(request.keep_alive());
        co_return response;
    }

    Exchanges& exchanges;
    asio::ssl::context tls;
    asio::io_context network{1};
    asio::signal_set signals{network, SIGTERM, SIGINT};
    Tcp::acceptor acceptor;
    asio::thread_pool answering{ANSWERING_THREADS};
    asio::thread_pool hashing{HASHING_THREADS};
    /// Queued or under way. Only the network's thread counts them.
    int pendingHashes = 0;
};

} // namespace

void Serve(Exchanges& exchanges, const HostAndPort& address, const TlsFiles& files,
           const std::function<void(const HostAndPort&)>& ready) {
    HttpsServer server(exchanges, address, files);
    ready({address.Host, server.Port()});
    server.Run();
}

} // namespace varnox::backend
