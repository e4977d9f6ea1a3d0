/*
 * Defines how one kind of price is matched, checked and paid, with the outcome of the payment
 * given as a bool.
 */
#pragma once

#include <memory>
#include <string>

#include "core/contracts/economy/IEconomyProcessor.h"
#include "core/contracts/economy/IPrice.h"
#include "platform/async/Task.h"

namespace ZazeZode::Adapters::Modules::Economy {

class IPriceProcessor : public virtual IEconomyProcessor {
public:
    // The prices manager pays through the first processor that answers true, so an earlier match
    // hides later ones.
    virtual bool IsCompatible(const std::shared_ptr<IPrice>& price) const = 0;
    virtual bool CheckCanPayPrice(const std::shared_ptr<IPrice>& price) const = 0;
    // source names the place of the payment ("buy_station"), for analytics.
    virtual Platform::Task<bool> PayPrice(std::shared_ptr<IPrice> price, std::string source) = 0;
};

}  // namespace ZazeZode::Adapters::Modules::Economy
