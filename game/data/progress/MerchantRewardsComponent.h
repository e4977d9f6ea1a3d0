#pragma once

#include <string>
#include <vector>

#include "core/configs/BaseComponent.h"
#include "game/data/merge/IMergeItemComponent.h"
#include "game/data/progress/MerchantSlotData.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// The offer slots of a merchant, in display order.
class MerchantRewardsComponent : public Core::BaseComponent, public IMergeItemComponent {
    BUNKER_TYPE("ZazeZode.Game", MerchantRewardsComponent, "ZazeZode.Game")

public:
    std::vector<MerchantSlotData> Slots;

    std::string Title() const override { return "Merchant items"; }
    void VisitFields(Platform::JsonFields& fields) override { fields("Slots", Slots); }
};

}  // namespace ZazeZode::Game
