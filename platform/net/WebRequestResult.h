#pragma once

#include <string_view>

namespace Platform {

// How a transfer ended. ProtocolError: the server answered with a status of 400 or above.
// DataProcessingError: the request could not be built or the answer could not be stored.
enum class WebRequestResult {
    InProgress,
    Success,
    ConnectionError,
    ProtocolError,
    DataProcessingError
};

// The outcome's name as failure texts show it ("ConnectionError", ...).
constexpr std::string_view ToString(WebRequestResult result) {
    switch (result) {
        case WebRequestResult::InProgress:
            return "InProgress";
        case WebRequestResult::Success:
            return "Success";
        case WebRequestResult::ConnectionError:
            return "ConnectionError";
        case WebRequestResult::ProtocolError:
            return "ProtocolError";
        case WebRequestResult::DataProcessingError:
            return "DataProcessingError";
    }
    return "Unknown";
}

}  // namespace Platform
