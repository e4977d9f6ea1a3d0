#include "platform/json/JsonReader.h"

#include <string>

namespace Platform::JsonDetail {

JsonError FromLibrary(const nlohmann::json::exception& error) {
    // Drop the library's "[json.exception.type_error.302] " prefix.
    std::string message = error.what();
    if (!message.empty() && message.front() == '[') {
        const std::size_t end = message.find("] ");
        if (end != std::string::npos) message.erase(0, end + 2);
    }
    return JsonError(std::move(message));
}

}  // namespace Platform::JsonDetail
