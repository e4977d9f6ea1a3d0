#pragma once

#include <string>
#include <string_view>

#include "common/utils/AsyncResult.h"

namespace ZazeZode::Core {

// Writes one whole file, creating or truncating it. The files manager writes through this
// seam so that a failing disk can be stood in for.
class IFileWriter {
public:
    virtual ~IFileWriter() = default;

    // durable: flush the data to the disk before returning. A failure may leave the file
    // partly written; the caller removes it.
    virtual Common::Utils::AsyncResult<> Write(const std::string& path, std::string_view bytes,
                                               bool durable) = 0;
};

}  // namespace ZazeZode::Core
