#pragma once

#include "core/files/IFileWriter.h"

namespace ZazeZode::Core {

// Writes through the POSIX calls, with fsync for durable writes.
class PosixFileWriter final : public IFileWriter {
public:
    Common::Utils::AsyncResult<> Write(const std::string& path, std::string_view bytes,
                                       bool durable) override;
};

}  // namespace ZazeZode::Core
