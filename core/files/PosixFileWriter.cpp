#include "core/files/PosixFileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/files/FileErrorCodes.h"

namespace ZazeZode::Core {

namespace {

Common::Utils::AsyncResult<> Failure(const std::string& what, const std::string& path, int error) {
    return Common::Utils::AsyncResult<>::Failure(
        FileErrorCodes::IOError,
        "[LocalFilesManager] " + what + " " + path + ": " + std::strerror(error));
}

}  // namespace

Common::Utils::AsyncResult<> PosixFileWriter::Write(const std::string& path, std::string_view bytes,
                                                    bool durable) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return Failure("Cannot create", path, errno);
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (count < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return Failure("Cannot write", path, error);
        }
        written += static_cast<std::size_t>(count);
    }
    if (durable && ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return Failure("Cannot flush", path, error);
    }
    // Some file systems report a failed write only here.
    if (::close(fd) != 0) return Failure("Cannot close", path, errno);
    return {};
}

}  // namespace ZazeZode::Core
