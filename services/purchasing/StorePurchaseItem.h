#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"
#include "services/purchasing/PurchaseItem.h"

namespace ZazeZode::Modules::Purchasing {

// The stores a product may carry its own name for: the phone store this game sells through,
// and a second one that no build of it uses.
enum class StoreType : std::int32_t {
    SecondaryStore = 0,
    PhoneStore = 1,
};

// A product's name at one store.
struct CustomStoreIAP {
    Purchasing::StoreType StoreType = Purchasing::StoreType::SecondaryStore;
    std::string IAPName;

    void VisitFields(Platform::JsonFields& fields) {
        fields("StoreType", StoreType)("IAPName", IAPName);
    }
};

// A product with names per store. Store products are always defined by IapName; the names
// are kept for the design data.
class StorePurchaseItem : public PurchaseItem {
    BUNKER_TYPE("ZazeZode.Modules.Purchasing", StorePurchaseItem, "ZazeZode.Modules.Purchasing")

public:
    std::vector<CustomStoreIAP> CustomIAPs;

    void VisitFields(Platform::JsonFields& fields) override {
        PurchaseItem::VisitFields(fields);
        fields("CustomIAPs", CustomIAPs);
    }
};

}  // namespace ZazeZode::Modules::Purchasing
