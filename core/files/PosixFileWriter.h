#pragma once

#include "core/files/IFileWriter.h"

namespace ZazeZode::Core {

// The disk through the POSIX calls, with fsync for durability. SyncFiles flushes the files
// side by side on the current main loop's worker pool, where the file system can commit them
// together; without a loop on this thread it flushes them one after another.
class PosixFileWriter final : public IFileWriter {
public:
    Result Write(const std::string& path, std::string_view bytes, bool durable) override;
    Result SyncFiles(const std::vector<std::string>& paths) override;
    Result SyncFolder(const std::string& path) override;
    Result Rename(const std::string& from, const std::string& to) override;
    Result CreateFolder(const std::string& path) override;
    Result Remove(const std::string& path) override;
};

}  // namespace ZazeZode::Core
