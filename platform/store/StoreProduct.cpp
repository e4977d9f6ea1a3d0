/*
 * Names product types and reads a product's id through its optional definition.
 */
#include "platform/store/StoreProduct.h"

namespace Platform {

const char* ToString(StoreProductType type) {
    switch (type) {
        case StoreProductType::Consumable:
            return "Consumable";
        case StoreProductType::NonConsumable:
            return "NonConsumable";
        case StoreProductType::Subscription:
            return "Subscription";
    }
    return "Unknown";
}

const std::string& StoreProduct::Id() const {
    // Static, so the returned reference stays valid for a product without a definition.
    static const std::string none;
    return Definition ? Definition->Id : none;
}

}  // namespace Platform
