#pragma once

#include <string>

namespace Platform {

// What the running build and the machine under it report about themselves, read once.
struct DeviceFacts {
    std::string AppVersion;     // the build's version text, e.g. "0.1.0"
    int BundleVersionCode = 0;  // the installed package's version code
    std::string AppId;          // the package identifier
    std::string AppName;
    std::string OperatingSystem;  // a readable description, e.g. "Linux 6.1.0-18-amd64"
    std::string DeviceModel;
    std::string Locale;  // the preferred locale as "language-COUNTRY" or "language"; may be empty

    bool operator==(const DeviceFacts&) const = default;
};

}  // namespace Platform
