#pragma once

#include <string>

#include "core/keys/CurrencyKey.h"

namespace ZazeZode::Core {

// One currency row of a currency config.
class ICurrencyData {
public:
    virtual ~ICurrencyData() = default;

    virtual CurrencyKey Key() const = 0;
    // The row's title, as the config rows keep it.
    virtual const std::string& Title() const = 0;
};

}  // namespace ZazeZode::Core
