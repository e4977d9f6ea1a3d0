#pragma once
// The real disk behind the files manager's seam, with each call overridable, so a test can
// fail the one it is about and leave the rest working.

#include "core/files/IFileWriter.h"
#include "core/files/PosixFileWriter.h"

namespace TestSupport {

class PassThroughDisk : public ZazeZode::Core::IFileWriter {
public:
    Result Write(const std::string& path, std::string_view bytes, bool durable) override {
        return real_.Write(path, bytes, durable);
    }
    Result SyncFiles(const std::vector<std::string>& paths) override {
        return real_.SyncFiles(paths);
    }
    Result SyncFolder(const std::string& path) override { return real_.SyncFolder(path); }
    Result Rename(const std::string& from, const std::string& to) override {
        return real_.Rename(from, to);
    }
    Result CreateFolder(const std::string& path) override { return real_.CreateFolder(path); }
    Result Remove(const std::string& path) override { return real_.Remove(path); }

private:
    ZazeZode::Core::PosixFileWriter real_;
};

}  // namespace TestSupport
