#pragma once

namespace ZazeZode::Core {

// Marker of a config that lists currencies.
class ICurrencyConfig {
public:
    virtual ~ICurrencyConfig() = default;
};

}  // namespace ZazeZode::Core
