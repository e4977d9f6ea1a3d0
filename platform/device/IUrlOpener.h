#pragma once

#include <string>

namespace Platform {

// Hands an address to the system's handler for it (browser, mail application).
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;

    // False when the address was refused or the system could not open it.
    virtual bool OpenUrl(const std::string& url) = 0;
};

}  // namespace Platform
