/*
 * Writes the contents to a draft beside the file, flushes it, and renames it over the old file.
 * The rename is atomic, so a reader finds either the old contents or the new.
 */
#include "platform/durable_file.h"

#include "platform/file_descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace varnox {

void WriteDurably(const std::filesystem::path& file, std::string_view contents) {
    const std::string draft = file.string() + ".new";
    // The folder is flushed at the end too, since the rename is a change to it. Making the path
    // absolute gives even a bare file name a parent to open.
    const FileDescriptor folder(
        open(absolute(file).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const FileDescriptor output(
        open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (output.IsOpen())
        errno = 0;
    const bool succeeded = output.IsOpen() &&
                           write(output.Number(), contents.data(), contents.size()) == std::ssize(contents) &&
                           fsync(output.Number()) == 0 && std::rename(draft.c_str(), file.c_str()) == 0 &&
                           fsync(folder.Number()) == 0;
    if (!succeeded) {
        // A write that is merely cut short sets no error of its own.
        const int error = errno != 0 ? errno : ENOSPC;
        throw std::system_error(error, std::generic_category(), "cannot write " + file.string());
    }
}

} // namespace varnox
