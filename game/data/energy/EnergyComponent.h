#pragma once

#include <string>

#include "core/configs/BaseComponent.h"
#include "game/data/energy/IEnergyComponent.h"
#include "game/data/keys/MergeItemKey.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// The pool of an energy kind: its size before buffs, the amount a new player has, and the
// board item whose appearance opens the energy.
class EnergyComponent : public Core::BaseComponent, public IEnergyComponent {
    BUNKER_TYPE("ZazeZode.Game", EnergyComponent, "ZazeZode.Game")

public:
    int MaxCount = 0;
    int InitialCount = 0;
    MergeItemKey OpenEnergyItem;

    std::string Title() const override { return "Энергия"; }
    void VisitFields(Platform::JsonFields& fields) override {
        fields("MaxCount", MaxCount);
        fields("InitialCount", InitialCount);
        fields("OpenEnergyItem", OpenEnergyItem);
    }
};

}  // namespace ZazeZode::Game
