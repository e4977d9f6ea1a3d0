#include "core/files/PosixFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <latch>

#include "core/files/FileErrorCodes.h"
#include "platform/async/MainLoop.h"
#include "platform/async/ThreadPool.h"

namespace ZazeZode::Core {

namespace {

using Result = IFileWriter::Result;

Result Failure(const std::string& what, const std::string& path, int error) {
    return Result::Failure(FileErrorCodes::IOError, "[LocalFilesManager] " + what + " " + path +
                                                        ": " + std::strerror(error));
}

Result Flush(const std::string& path, int flags, const char* what) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return Failure(what, path, errno);
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return Failure(what, path, error);
    }
    ::close(fd);
    return {};
}

Result SyncFile(const std::string& path) {
    return Flush(path, O_RDONLY, "Cannot flush");
}

}  // namespace

Result PosixFileWriter::Write(const std::string& path, std::string_view bytes, bool durable) {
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

Result PosixFileWriter::SyncFiles(const std::vector<std::string>& paths) {
    Platform::MainLoop* loop = Platform::MainLoop::TryCurrent();
    std::vector<Result> results(paths.size());
    if (loop == nullptr || paths.size() < 2) {
        for (std::size_t i = 0; i < paths.size(); ++i) results[i] = SyncFile(paths[i]);
    } else {
        // The jobs only flush: nothing they do waits for the main thread that waits here.
        std::latch done(static_cast<std::ptrdiff_t>(paths.size()));
        Platform::ThreadPool& workers = loop->Workers();
        for (std::size_t i = 0; i < paths.size(); ++i) {
            workers.Submit([&, i] {
                results[i] = SyncFile(paths[i]);
                done.count_down();
            });
        }
        done.wait();
    }
    for (Result& result : results) {
        if (!result.Success()) return result;
    }
    return {};
}

Result PosixFileWriter::SyncFolder(const std::string& path) {
    return Flush(path.empty() ? "." : path, O_RDONLY | O_DIRECTORY, "Cannot flush the folder");
}

Result PosixFileWriter::Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return Failure("Cannot replace", to, errno);
    return {};
}

Result PosixFileWriter::CreateFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0777) == 0) return {};
    const int error = errno;
    struct stat status {};
    if (error == EEXIST && ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return {};
    return Failure("Cannot create the folder", path, error == EEXIST ? ENOTDIR : error);
}

Result PosixFileWriter::Remove(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        return errno == ENOENT ? Result() : Failure("Cannot delete", path, errno);
    }
    const int failed = S_ISDIR(status.st_mode) ? ::rmdir(path.c_str()) : ::unlink(path.c_str());
    if (failed != 0 && errno != ENOENT) return Failure("Cannot delete", path, errno);
    return {};
}

}  // namespace ZazeZode::Core
