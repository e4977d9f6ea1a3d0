#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/utils/AsyncResult.h"

namespace ZazeZode::Core {

// The calls that change the disk, one file or folder each. The files manager makes every
// change through this seam, so that a test can stand in a disk that fails, fills up or loses
// what was not flushed when the power goes.
//
// Nothing written is durable until flushed: a file's bytes need SyncFiles (or a durable
// Write), and a name made, renamed or removed in a folder needs SyncFolder of that folder.
class IFileWriter {
public:
    using Result = Common::Utils::AsyncResult<>;
    struct FileBytes {
        std::string path;
        std::string_view bytes;
    };

    virtual ~IFileWriter() = default;

    // Creates or truncates the file and writes the bytes; durable: flushed before returning.
    // A failure may leave the file partly written; the caller removes it.
    virtual Result Write(const std::string& path, std::string_view bytes, bool durable) = 0;
    // Flushes the bytes of files written before; tries every file and gives the first failure.
    virtual Result SyncFiles(const std::vector<std::string>& paths) = 0;
    // Writes each file as a durable Write does; tries every file and gives the first failure.
    // An existing file may be written over in place and cut to size, where Write truncates it
    // first: the same bytes either way, and torn alike until flushed.
    virtual Result WriteFiles(const std::vector<FileBytes>& files) {
        return WriteEach(files, true);
    }
    // Writes each file over its own blocks in place and cuts it to size, as WriteFiles does,
    // but neither flushed nor its write-back started; tries every file and gives the first
    // failure.
    virtual Result OverwriteFiles(const std::vector<FileBytes>& files) {
        return WriteEach(files, false);
    }
    // Flushes the names in a folder.
    virtual Result SyncFolder(const std::string& path) = 0;
    // Renames in one step; an existing destination file is replaced, or left whole on failure.
    virtual Result Rename(const std::string& from, const std::string& to) = 0;
    // Makes one folder in an existing parent; an existing folder is a success.
    virtual Result CreateFolder(const std::string& path) = 0;
    // Removes a file, a link or an empty folder; a missing one is a success.
    virtual Result Remove(const std::string& path) = 0;

protected:
    // Write of every file; the first failure.
    Result WriteEach(const std::vector<FileBytes>& files, bool durable) {
        Result first;
        for (const FileBytes& file : files) {
            Result written = Write(file.path, file.bytes, durable);
            if (!written.Success() && first.Success()) first = written;
        }
        return first;
    }
};

}  // namespace ZazeZode::Core
