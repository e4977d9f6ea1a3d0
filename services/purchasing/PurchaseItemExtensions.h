#pragma once
// Price texts rewritten around the store's own: the number inside an item's LocalizedPrice is
// replaced, the currency symbol and layout stay ("US$ 4.99" at 2.5 gives "US$ 2.5"). The item
// is not changed. A price text without a digit comes back as it is.

#include <cstdint>
#include <string>
#include <string_view>

#include "services/purchasing/IPurchaseItem.h"

namespace ZazeZode::Modules::Purchasing {

class PurchaseItemExtensions {
public:
    // The value in the invariant general format ("4.99", "5"); empty without an item.
    static std::string ReplaceLocalizedPrice(const IPurchaseItem* item, double value);
    // The price per period, rounded to cents with halves to even; a period below 1 counts as 1.
    static std::string ReplaceWithPeriodicPrice(const IPurchaseItem* item, double price,
                                                std::int32_t period);
    // The store's price times the factor, written the way prices of the culture (or, for the
    // euro and the rupiah, of the currency) are written; cultureName as "ru-RU".
    static std::string ReplaceLocalizedPriceWithMultiplier(const IPurchaseItem* item, float factor,
                                                           std::string_view cultureName);
};

}  // namespace ZazeZode::Modules::Purchasing
