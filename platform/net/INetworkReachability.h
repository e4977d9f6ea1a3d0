#pragma once

namespace Platform {

// Whether the device can reach any network now, as the platform reports it.
class INetworkReachability {
public:
    virtual ~INetworkReachability() = default;

    virtual bool IsReachable() const = 0;
};

}  // namespace Platform
