#include "platform/prefs/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace Platform {

namespace {

std::string ErrnoText() {
    return std::strerror(errno);
}

// Every byte reaches the disk before the caller renames the file into place.
bool WriteDurably(const std::filesystem::path& path, std::string_view text, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + path.string() + ": " + ErrnoText();
        return false;
    }
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = ::write(fd, text.data() + written, text.size() - written);
        if (count < 0) {
            if (errno == EINTR) continue;
            error = "cannot write " + path.string() + ": " + ErrnoText();
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    if (::fsync(fd) != 0) {
        error = "cannot flush " + path.string() + ": " + ErrnoText();
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error = "cannot close " + path.string() + ": " + ErrnoText();
        return false;
    }
    return true;
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view text,
                       std::string& error) {
    std::error_code fsError;
    const std::filesystem::path folder = path.parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, fsError);

    std::filesystem::path temporary = path;
    temporary += ".tmp";
    if (!WriteDurably(temporary, text, error)) {
        std::filesystem::remove(temporary, fsError);
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "cannot replace " + path.string() + ": " + ErrnoText();
        std::filesystem::remove(temporary, fsError);
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool AtomicFile::KeepCopy(const std::filesystem::path& path, std::string_view suffix,
                          std::string& error) {
    std::error_code fsError;
    std::filesystem::path kept = path;
    kept += std::string(suffix);
    std::filesystem::copy_file(path, kept, std::filesystem::copy_options::overwrite_existing,
                               fsError);
    if (fsError) error = fsError.message();
    return !fsError;
}

}  // namespace Platform
