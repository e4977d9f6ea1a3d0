#include "core/files/PosixFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "core/files/FileErrorCodes.h"
#include "platform/async/ParallelFor.h"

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

Result WriteAll(int fd, const std::string& path, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (count < 0) {
            if (errno == EINTR) continue;
            return Failure("Cannot write", path, errno);
        }
        written += static_cast<std::size_t>(count);
    }
    return {};
}

// Creates or truncates the file and writes every byte; the descriptor stays open for the
// caller to flush and close, and is closed on failure.
Result WriteOpen(const std::string& path, std::string_view bytes, int& fd) {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return Failure("Cannot create", path, errno);
    Result written = WriteAll(fd, path, bytes);
    if (!written.Success()) {
        ::close(fd);
        fd = -1;
    }
    return written;
}

// The folder of files written one after another, opened once at its second file: each file
// from there on is opened by its name in it, without walking its whole path again.
class Folder {
public:
    Folder() = default;
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() {
        if (fd_ >= 0) ::close(fd_);
    }
    // The descriptor to open the file's name at, and the name; the current folder and the whole
    // path where the folder cannot be opened (the file's own open then tells why).
    std::pair<int, const char*> At(const std::string& path) {
        const std::size_t slash = path.rfind('/');
        if (slash == std::string::npos || slash == 0 || slash + 1 == path.size()) {
            return {AT_FDCWD, path.c_str()};
        }
        const std::string_view folder(path.data(), slash);
        if (folder != path_) {
            if (fd_ >= 0) ::close(fd_);
            fd_ = -1;
            opened_ = false;
            path_ = folder;
            return {AT_FDCWD, path.c_str()};
        }
        if (!opened_) {
            opened_ = true;
            fd_ = ::open(path_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        }
        if (fd_ < 0) return {AT_FDCWD, path.c_str()};
        return {fd_, path.c_str() + slash + 1};
    }

private:
    std::string path_;
    int fd_ = -1;
    bool opened_ = false;
};

// A plain file of one name, opened for writing over its own blocks, and its size; a link or
// a second name of another file in its place is removed first and a new file made, so the
// bytes never reach another file.
int OpenOwnFile(const std::string& path, off_t& size, Folder& folder) {
    const auto [at, name] = folder.At(path);
    const int fd = ::openat(at, name, O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != ELOOP) return -1;
    if (fd >= 0) {
        struct stat status {};
        if (::fstat(fd, &status) != 0) {
            const int error = errno;
            ::close(fd);
            errno = error;
            return -1;
        }
        size = status.st_size;
        if (S_ISREG(status.st_mode) && status.st_nlink == 1) return fd;
        ::close(fd);
    }
    size = 0;
    if (::unlinkat(at, name, 0) != 0) return -1;
    return ::openat(at, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

// As WriteOpen, but an existing file is written over in place and cut to the new size: its
// blocks are neither freed nor allocated again, which is most of what flushing it costs.
Result OverwriteOpen(const std::string& path, std::string_view bytes, int& fd, Folder& folder) {
    off_t size = 0;
    fd = OpenOwnFile(path, size, folder);
    if (fd < 0) return Failure("Cannot create", path, errno);
    Result written = WriteAll(fd, path, bytes);
    if (written.Success() && size > static_cast<off_t>(bytes.size()) &&
        ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
        written = Failure("Cannot write", path, errno);
    }
    if (!written.Success()) {
        ::close(fd);
        fd = -1;
    }
    return written;
}

Result CloseWritten(int fd, const std::string& path) {
    // Some file systems report a failed write only here.
    if (::close(fd) != 0) return Failure("Cannot close", path, errno);
    return {};
}

Result OverwriteClosed(const std::string& path, std::string_view bytes, Folder& folder) {
    int fd = -1;
    Result written = OverwriteOpen(path, bytes, fd, folder);
    if (!written.Success()) return written;
    return CloseWritten(fd, path);
}

Result FirstFailure(std::vector<Result>& results) {
    for (Result& result : results) {
        if (!result.Success()) return result;
    }
    return {};
}

}  // namespace

Result PosixFileWriter::Write(const std::string& path, std::string_view bytes, bool durable) {
    int fd = -1;
    Result written = WriteOpen(path, bytes, fd);
    if (!written.Success()) return written;
    if (durable && ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return Failure("Cannot flush", path, error);
    }
    return CloseWritten(fd, path);
}

Result PosixFileWriter::Overwrite(const std::string& path, std::string_view bytes) {
    Folder folder;
    return OverwriteClosed(path, bytes, folder);
}

Result PosixFileWriter::SyncFiles(const std::vector<std::string>& paths) {
    std::vector<Result> results(paths.size());
    Platform::ParallelFor(paths.size(), [&](std::size_t i) { results[i] = SyncFile(paths[i]); });
    return FirstFailure(results);
}

Result PosixFileWriter::WriteFiles(const std::vector<FileBytes>& files) {
    // Every file written and its write-back started before the first wait, so the disk takes
    // them together; the flushes then wait side by side on the worker pool, where the journal
    // commits them together instead of once per file.
    std::vector<Result> results(files.size());
    std::vector<int> open(files.size(), -1);
    Folder folder;
    for (std::size_t i = 0; i < files.size(); ++i) {
        results[i] = OverwriteOpen(files[i].path, files[i].bytes, open[i], folder);
        // A file alone has nothing to be written together with: its flush starts it.
        if (open[i] >= 0 && files.size() > 1) {
            ::sync_file_range(open[i], 0, 0, SYNC_FILE_RANGE_WRITE);
        }
    }
    Platform::ParallelFor(files.size(), [&](std::size_t i) {
        if (open[i] < 0) return;
        if (::fdatasync(open[i]) != 0 && results[i].Success()) {
            results[i] = Failure("Cannot flush", files[i].path, errno);
        }
        Result closed = CloseWritten(open[i], files[i].path);
        if (!closed.Success() && results[i].Success()) results[i] = closed;
    });
    return FirstFailure(results);
}

Result PosixFileWriter::OverwriteFiles(const std::vector<FileBytes>& files) {
    Result first;
    Folder folder;
    for (const FileBytes& file : files) {
        Result written = OverwriteClosed(file.path, file.bytes, folder);
        if (!written.Success() && first.Success()) first = written;
    }
    return first;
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
