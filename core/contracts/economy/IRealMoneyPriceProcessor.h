#pragma once

#include "core/contracts/economy/IPriceProcessor.h"

namespace ZazeZode::Adapters::Modules::Economy {

// A price processor whose prices are paid with real money through the store. Such a price is
// a purchase of its own: the prices manager refuses a list that holds it with other prices.
class IRealMoneyPriceProcessor : public IPriceProcessor {};

}  // namespace ZazeZode::Adapters::Modules::Economy
