#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/WebRequestResult.h"

namespace Platform {

// What came of a transfer.
struct WebResponse {
    WebRequestResult Result = WebRequestResult::InProgress;
    // The HTTP status of the last answer; 0 when none was received.
    long ResponseCode = 0;
    // Why it failed, in words ("HTTP/1.1 500 Internal Server Error", "Couldn't connect to
    // server"); empty on success.
    std::string Error;
    // The answer of an in-memory download; empty for a file download.
    std::vector<std::uint8_t> Data;
    bool IsFileDownload = false;
    // The transfer ran to its end (successfully or not); false when it was aborted.
    bool IsDone = false;

    // The answer as UTF-8 text; none for a file download or bytes that are not UTF-8.
    std::optional<std::string> Text() const;
};

}  // namespace Platform
