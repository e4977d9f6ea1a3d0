#pragma once

#include <cstdint>
#include <string>

namespace ZazeZode::Core {

// The player backend's connection settings, shared by the connection and the codes modules.
// ApiKey and SecretKey are secrets: they are sent (the key) or kept (the secret), never logged.
class IKALDOConnectionConfig {
public:
    virtual ~IKALDOConnectionConfig() = default;

    // The backend's protocol version, sent as "kaldo_version".
    virtual const std::string& Version() const = 0;
    // The base address of the backend's web API, without a trailing slash; empty: none.
    virtual const std::string& ApiUrl() const = 0;
    virtual const std::string& ApiKey() const = 0;
    virtual const std::string& SecretKey() const = 0;
    // Seconds, for every request.
    virtual std::int32_t Timeout() const = 0;
    virtual bool ForceFilesCheck() const = 0;
    virtual const std::string& UrlScheme() const = 0;
};

}  // namespace ZazeZode::Core
