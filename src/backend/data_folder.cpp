/*
 * Creates and locks a server's folder and hands out the paths of the files in it. The constructor
 * returns only once it holds an exclusive lock, so the check for a missing file and the write that
 * follows it don't race with another server that starts on the same folder.
 */
#include "backend/data_folder.h"

#include "backend/certificate.h"
#include "engine/random.h"
#include "link/deployment.h"
#include "platform/durable_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>

namespace varnox::backend {
namespace {

/// A game that is started again at once may find the server of its last run still ending.
constexpr std::chrono::seconds LOCK_PATIENCE{2};
constexpr std::chrono::milliseconds LOCK_RETRY{5};

// The default argument reads errno at the call, before the formatting here can change it. Callers
// that hold a std::error_code pass its value instead.
[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& path, int error = errno) {
    throw std::system_error(error, std::generic_category(),
                            fmt::format("cannot {} {}", action, path.string()));
}

} // namespace

DataFolder::DataFolder(std::filesystem::path folder) : path(std::move(folder)) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        Fail("make the data folder", path, error.value());
    // The lock belongs to this open descriptor and lasts until it is closed. O_CLOEXEC keeps a
    // program started by the server from inheriting it and holding the lock on.
    descriptor = FileDescriptor(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!descriptor.IsOpen())
        Fail("open the data folder", path);
    Lock();
}

std::filesystem::path DataFolder::DatabaseFile() const {
    return path / deployment::DATABASE_FILE;
}

std::filesystem::path DataFolder::ProvideKeyFile() const {
    std::filesystem::path file = path / deployment::KEY_FILE;
    // An existing file is left as it is, so the key stays the same from one start to the next.
    if (!exists(file))
        WriteDurably(file, Random::SecretIdentifier() + '\n');
    return file;
}

TlsFiles DataFolder::ProvideTlsFiles() const {
    TlsFiles files{path / deployment::CERTIFICATE_FILE, path / deployment::CERTIFICATE_KEY_FILE};
    // The certificate is written last, so a start that was cut short leaves none and the pair is made anew.
    if (!exists(files.Certificate)) {
        const Certificate certificate = MakeSelfSignedCertificate();
        WriteDurably(files.PrivateKey, certificate.PrivateKey);
        WriteDurably(files.Certificate, certificate.Public);
    }
    return files;
}

void DataFolder::Lock() const {
    const auto deadline = std::chrono::steady_clock::now() + LOCK_PATIENCE;
    // Tries without blocking and sleeps in between, as flock has no timeout of its own: at 5 ms a
    // try, some 400 tries fit in the 2 seconds. Errors other than a held lock fail at once.
    while (flock(descriptor.Number(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK)
            Fail("lock the data folder", path);
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error(
                fmt::format("another server is using the data folder {}", path.string()));
        }
        std::this_thread::sleep_for(LOCK_RETRY);
    }
}

} // namespace varnox::backend
