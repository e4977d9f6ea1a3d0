#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/contracts/app/IManager.h"
#include "core/contracts/economy/IPrice.h"
#include "platform/async/Task.h"

namespace ZazeZode::Adapters::Modules::Economy {

// Pays prices through the first compatible price processor.
class IPricesManager : public Core::IManager {
public:
    // True for a null price.
    virtual bool CheckCanPayPrice(const std::shared_ptr<IPrice>& price) const = 0;
    // True for an empty list.
    virtual bool CheckCanPayPrices(
        const std::vector<std::shared_ptr<IPrice>>& pricesList) const = 0;
    virtual Platform::Task<bool> PayPrice(std::shared_ptr<IPrice> price, std::string source) = 0;
    // All or nothing.
    virtual Platform::Task<bool> PayPrices(std::vector<std::shared_ptr<IPrice>> pricesList,
                                           std::string source) = 0;
    virtual std::shared_ptr<IPrice> CachePrice(std::shared_ptr<IPrice> price) = 0;
};

}  // namespace ZazeZode::Adapters::Modules::Economy
