#include "platform/net/WebResponse.h"

#include <string_view>

#include "platform/json/JsonText.h"

namespace Platform {

std::optional<std::string> WebResponse::Text() const {
    if (IsFileDownload) return std::nullopt;
    std::string text(Data.begin(), Data.end());
    if (!JsonText::IsValidUtf8(text)) return std::nullopt;
    return text;
}

}  // namespace Platform
