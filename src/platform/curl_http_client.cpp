/*
 * Runs HTTPS GET requests side by side on one curl multi handle. Get adds a Transfer to the list;
 * Poll moves them all on, hands curl's messages to the transfers they concern, and calls back
 * those that have ended. A transfer that cannot be set up is marked as failed and takes the same
 * way, so its callback comes from a Poll and not from inside Get. Finish repeats Poll and sleeps
 * in between.
 */
#include "platform/curl_http_client.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/pem.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace varnox {
namespace {

// Only the first certificate is tried. The constructor calls this, so an unusable file shows up at
// once instead of as a failure of each request.
void CheckCaFile(const std::filesystem::path& file) {
    const Owned<BIO, BIO_free> input(BIO_new_file(file.c_str(), "r"));
    const Owned<X509, X509_free> first(input ? PEM_read_bio_X509(input.get(), nullptr, nullptr, nullptr)
                                             : nullptr);
    if (first)
        return;
    // A failed read leaves entries in OpenSSL's error queue for this thread, where a later TLS
    // call could take them for its own.
    ERR_clear_error();
    throw std::runtime_error(fmt::format("cannot use the CA file {}: {}", file.string(),
                                         input ? "it holds no PEM certificate" : "it cannot be opened"));
}

/// The empty text for an address that has no such part or is malformed.
std::string PartOf(const std::string& address, CURLUPart part) {
    const Owned<CURLU, curl_url_cleanup> url(curl_url());
    char* text = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) == CURLUE_OK)
        curl_url_get(url.get(), part, &text, 0);
    // The text belongs to curl and is freed on return, after the result has been copied from it.
    const Owned<char, curl_free> owner(text);
    return text ? text : "";
}

bool IsLoopback(std::string_view host) {
    const bool isNumeric = host.find_first_not_of("0123456789.") == std::string_view::npos;
    return host == "localhost" || host == "[::1]" || (isNumeric && host.starts_with("127."));
}

} // namespace

/// One request, from its sending to its callback.
class CurlHttpClient::Transfer {
public:
    Transfer(CURLM* multi, const HttpOptions& options, std::string url, HttpCallback done)
        : multi(multi), request{std::move(url), TransferState::Queued}, done(std::move(done)),
          mostBytes(options.MostReplyBytes) {
        if (!easy || !Configure(options) || curl_multi_add_handle(multi, easy.get()) != CURLM_OK)
            request.State = TransferState::Failed;
    }
    // Curl keeps the address of this object for Receive, so it must not move. A std::list leaves
    // its elements in place, even when they are spliced into another list.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The handle leaves the multi handle here, before the member `easy` is destroyed and cleans it
    // up.
    ~Transfer() { curl_multi_remove_handle(multi, easy.get()); }

    bool GoesTo(std::string_view path) const { return PartOf(request.Url, CURLUPART_PATH) == path; }
    // This relies on the order of TransferState: the values after Processing are the ways to end.
    bool HasEnded() const { return request.State > TransferState::Processing; }

    // The larger state wins, so a transfer that failed in its constructor stays failed.
    void Begin() { request.State = std::max(request.State, TransferState::Processing); }

    void Hear(const CURLMsg& message) {
        if (message.msg == CURLMSG_DONE && message.easy_handle == easy.get())
            request.State = StateAfter(message.data.result);
    }

    void CallBack() {
        std::optional<HttpResponse> response;
        // An HTTP error such as 404 is still a finished transfer and arrives as a response with
        // that code. The callback gets no response only when the transfer itself did not finish.
        if (request.State == TransferState::Finished)
            response = HttpResponse{static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE)), std::move(body)};
        done(request, response);
    }

private:
    template <class Value>
    bool Set(CURLoption option, Value value) {
        return curl_easy_setopt(easy.get(), option, value) == CURLE_OK;
    }

    template <class Value>
    Value Info(CURLINFO info) const {
        Value value{};
        curl_easy_getinfo(easy.get(), info, &value);
        return value;
    }

    bool Configure(const HttpOptions& options) {
        // An empty proxy text also overrides the proxy variables of the environment. A proxy on
        // another machine would take a loopback address for its own.
        if (IsLoopback(PartOf(request.Url, CURLUPART_HOST)))
            Set(CURLOPT_PROXY, "");
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise a transfer that ends waits for a name lookup that hangs, and the frame with it.
        Set(CURLOPT_QUICK_EXIT, 1L);
        // These options are all required: the first that is refused ends the chain, and the
        // constructor marks the request as failed.
        return Set(CURLOPT_URL, request.Url.c_str()) && Set(CURLOPT_PROTOCOLS_STR, "https") &&
               Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.ConnectLimit.count())) &&
               Set(CURLOPT_TIMEOUT_MS, static_cast<long>(options.RequestLimit.count())) &&
               Set(CURLOPT_WRITEFUNCTION, &Receive) && Set(CURLOPT_WRITEDATA, this) && Trust(options.CaFile);
    }

    bool Trust(const std::optional<std::filesystem::path>& caFile) {
        // The folder is cleared as well, or its certificates would be trusted beside those of the
        // file.
        if (caFile)
            return Set(CURLOPT_CAINFO, caFile->c_str()) && Set(CURLOPT_CAPATH, nullptr);
        // The system's folder is read one certificate at a time; its bundle of all would take several frames.
        return Info<const char*>(CURLINFO_CAPATH) == nullptr || Set(CURLOPT_CAINFO, nullptr);
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* destination) {
        Transfer& transfer = *static_cast<Transfer*>(destination);
        // The size is checked before the bytes are added, so the body never exceeds the limit. The
        // error makes curl end with CURLE_WRITE_ERROR, which StateAfter turns into Aborted.
        if (transfer.body.size() + count > transfer.mostBytes)
            return CURL_WRITEFUNC_ERROR;
        transfer.body.append(bytes, count);
        return count;
    }

    TransferState StateAfter(CURLcode result) const {
        switch (result) {
        case CURLE_OK:
            return TransferState::Finished;
        case CURLE_WRITE_ERROR:
            return TransferState::Aborted;
        case CURLE_OPERATION_TIMEDOUT:
            // Curl has one code for both time limits. If no byte of a request was sent, the
            // connection was never ready for use.
            return Info<long>(CURLINFO_REQUEST_SIZE) == 0 ? TransferState::ConnectionTimedOut
                                                          : TransferState::TimedOut;
        default:
            return TransferState::Failed;
        }
    }

    CURLM* multi;
    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    HttpRequest request;
    HttpCallback done;
    std::size_t mostBytes;
    std::string body;
};

CurlHttpClient::CurlHttpClient(HttpOptions options) : options(std::move(options)) {
    if (this->options.CaFile)
        CheckCaFile(*this->options.CaFile);

    // Being static, this runs once for all clients, and each later client sees the same result.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started == CURLE_OK)
        multi.reset(curl_multi_init());
    if (!multi)
        throw std::runtime_error("cannot start libcurl");
}

CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::Get(std::string url, HttpCallback done) {
    transfers.emplace_back(multi.get(), options, std::move(url), std::move(done));
}

void CurlHttpClient::Poll() {
    for (Transfer& transfer : transfers)
        transfer.Begin();

    int unused = 0;
    curl_multi_perform(multi.get(), &unused);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &unused)) {
        for (Transfer& transfer : transfers)
            transfer.Hear(*message);
    }

    // They leave the list first, because a callback may send the next request.
    std::list<Transfer> ended;
    for (auto next = transfers.begin(); next != transfers.end();) {
        // The iterator steps on before the splice, which would otherwise carry it over into the
        // other list.
        if (const auto transfer = next++; transfer->HasEnded())
            ended.splice(ended.end(), transfers, transfer);
    }
    for (Transfer& transfer : ended)
        transfer.CallBack();
}

void CurlHttpClient::Finish(std::string_view path, std::chrono::milliseconds patience) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + patience;
    const auto isAwaited = [path](const Transfer& transfer) { return transfer.GoesTo(path); };

    // Each check follows a Poll, so callbacks run in here, and a request to the same path that one
    // of them sends is awaited too.
    for (Poll(); std::any_of(transfers.begin(), transfers.end(), isAwaited); Poll()) {
        // Rounding up keeps the last fraction of a millisecond from becoming a wait of 0, which
        // would spin.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return;
        curl_multi_poll(multi.get(), nullptr, 0, static_cast<int>(left.count()), nullptr);
    }
}

} // namespace varnox
