#pragma once

#include <string_view>
#include <vector>

#include "core/configs/RowIndex.h"
#include "game/data/battle/equipments/EquimentViewInfo.h"

namespace Tarnwell::Game::Data::Equipments {

// The looks of one slot type and rarity by id, in the order they were added (the order a
// uniform pick indexes). The looks belong to the view config.
class EquipmentLooks {
public:
    // False, adding nothing, when a look of the same id is there: the first one wins.
    bool Add(const EquimentViewInfo& look) {
        if (!byId_.TryAdd(look.Id, &look)) return false;
        looks_.push_back(&look);
        return true;
    }
    // The look of the id, or none; logs nothing.
    const EquimentViewInfo* Find(std::string_view id) const { return byId_.Find(id); }
    const std::vector<const EquimentViewInfo*>& Looks() const { return looks_; }

private:
    ZazeZode::Core::RowIndex<const EquimentViewInfo, const EquimentViewInfo*> byId_;
    std::vector<const EquimentViewInfo*> looks_;
};

}  // namespace Tarnwell::Game::Data::Equipments
