/*
 * Turns the command line into an `Options`. CLI11 writes the arguments into locals, or straight
 * into the game rules, and the locals are copied into the result once the parse has succeeded.
 * What was optional and not given stays empty there, for the caller to fill from the data folder.
 * A request for help or the version gives an empty result, while bad input leaves as an exception.
 */
#include "backend/options.h"

#include <CLI/CLI.hpp>

#include <stdexcept>

namespace varnox::backend {
namespace {

constexpr const char* DEFAULT_ADDRESS = "127.0.0.1:8443";
constexpr int MOST_BOARDS = 1'000'000;
constexpr int MOST_STARTING_POWER_UPS = 1'000'000;

HostAndPort ReadAddress(std::string_view text) {
    const auto address = HostAndPort::Read(text);
    // A text can read as an address and still lack a port, which `Listen` promises to have.
    if (!address || !address->Port)
        throw std::runtime_error("--listen takes HOST:PORT, with a port from 0 to 65535");
    return *address;
}

} // namespace

std::optional<Options> Options::Read(int count, const char* const* arguments) {
    Options options;
    std::string dataDir;
    std::string address = DEFAULT_ADDRESS;
    std::string keyFile;
    std::string certificate;
    std::string certificateKey;

    CLI::App app("The game server of Varnox: accounts, boards and scores.", "varnox-server");
    app.set_version_flag("--version", "varnox-server " VARNOX_VERSION);
    app.add_option("--data-dir", dataDir, "Where the database and the keys are kept")
        ->type_name("DIR")
        ->required();
    app.add_option("--listen", address, "Port 0 takes a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    auto* keyOption =
        app.add_option("--key-file", keyFile, "The message key; made in DIR if not given")->type_name("FILE");
    auto* certificateOption =
        app.add_option("--cert", certificate, "The PEM certificate chain; made in DIR if not given")
            ->type_name("FILE");
    auto* certificateKeyOption =
        app.add_option("--cert-key", certificateKey, "Its private key")->type_name("FILE");
    // With the need stated both ways, either option alone fails the parse. Testing one of them at
    // the end therefore answers for both.
    certificateOption->needs(certificateKeyOption);
    certificateKeyOption->needs(certificateOption);
    app.add_option("--boards", options.GameRules.BoardCount, "How many boards there are")
        ->check(CLI::Range(1, MOST_BOARDS))
        ->capture_default_str();
    app.add_option("--starting-power-ups", options.GameRules.StartingPowerUps,
                   "How many of each kind a new account has")
        ->check(CLI::Range(0, MOST_STARTING_POWER_UPS))
        ->capture_default_str();

    try {
        app.parse(count, arguments);
    } catch (const CLI::Success& request) {
        // Help and version requests reach here as exceptions too, and `exit` prints what they ask
        // for. Real parse errors are not of this type and pass on to the caller.
        app.exit(request);
        return std::nullopt;
    }

    options.DataDir = dataDir;
    options.Listen = ReadAddress(address);
    // An option is true once it was given on the command line.
    if (*keyOption)
        options.KeyFile = keyFile;
    if (*certificateOption)
        options.Tls = {certificate, certificateKey};
    return options;
}

} // namespace varnox::backend
