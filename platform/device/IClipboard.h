#pragma once

#include <optional>
#include <string>

namespace Platform {

// The system clipboard's text.
class IClipboard {
public:
    virtual ~IClipboard() = default;

    // The text on the clipboard ("" when it holds none); none with the reason in error when
    // the clipboard cannot be read.
    virtual std::optional<std::string> GetText(std::string& error) const = 0;
};

}  // namespace Platform
