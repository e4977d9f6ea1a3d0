#pragma once

#include "core/files/IFileWriter.h"

namespace ZazeZode::Core {

// The disk through the POSIX calls, with fsync for durability. SyncFiles flushes the files
// side by side on the current main loop's worker pool, where the file system can commit them
// together; without a loop on this thread one after another. WriteFiles writes every file and
// starts its write-back (of several), then flushes each through the descriptor it wrote with, its
// data and the size it needs (fdatasync): one open per file, one pass of the journal. It writes an
// existing file over its own blocks, so a snapshot folder made from an old one costs no block
// freed or allocated again.
class PosixFileWriter final : public IFileWriter {
public:
    Result Write(const std::string& path, std::string_view bytes, bool durable) override;
    // As WriteFiles writes one file, not flushed.
    Result Overwrite(const std::string& path, std::string_view bytes);
    Result SyncFiles(const std::vector<std::string>& paths) override;
    Result WriteFiles(const std::vector<FileBytes>& files) override;
    Result OverwriteFiles(const std::vector<FileBytes>& files) override;
    Result SyncFolder(const std::string& path) override;
    Result Rename(const std::string& from, const std::string& to) override;
    Result CreateFolder(const std::string& path) override;
    Result Remove(const std::string& path) override;
};

}  // namespace ZazeZode::Core
