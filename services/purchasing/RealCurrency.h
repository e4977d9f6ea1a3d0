#pragma once

#include <memory>
#include <string>

#include "core/contracts/economy/IPrice.h"
#include "platform/types/TypeName.h"
#include "services/purchasing/PurchaseItem.h"

namespace ZazeZode::Modules::Purchasing {

// A real-money product used as a price: paying it means buying the product. Comes from the
// design data as a price record; two real-money prices never merge.
class RealCurrency : public PurchaseItem, public Adapters::Modules::Economy::IPrice {
    BUNKER_TYPE("ZazeZode.Modules.Purchasing", RealCurrency, "ZazeZode.Modules.Purchasing")

public:
    void Init(std::string id, std::string name) {
        SetId(std::move(id));
        SetName(std::move(name));
    }

    // Any other real-money price, whatever its product.
    bool IsIdentityEquals(
        const std::shared_ptr<Adapters::Modules::Economy::IEconomyEntity>& other) const override {
        return other && dynamic_cast<const RealCurrency*>(other.get()) != nullptr;
    }
    bool TryToCombine(
        const std::shared_ptr<Adapters::Modules::Economy::IEconomyEntity>& /*other*/) override {
        return false;
    }
    bool Validate() const { return true; }
};

}  // namespace ZazeZode::Modules::Purchasing
