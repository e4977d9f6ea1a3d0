#pragma once

#include "core/configs/BaseData.h"
#include "game/data/energy/IEnergyComponent.h"
#include "game/data/keys/EnergyKey.h"
#include "game/data/keys/OpenConditionKey.h"
#include "platform/engine/ColorF.h"

namespace ZazeZode::Game {

// One energy kind; its Id is the GUID text of its EnergyKey.
class EnergyData : public Core::BaseData<IEnergyComponent> {
public:
    Platform::ColorF Color;
    Platform::ColorF RewardColor;
    OpenConditionKey ConditionKey;

    // A new key on every read.
    EnergyKey Key() const { return EnergyKey(Id()); }

    void VisitFields(Platform::JsonFields& fields) override {
        BaseData::VisitFields(fields);
        fields("Color", Color);
        fields("RewardColor", RewardColor);
        fields("ConditionKey", ConditionKey);
    }
};

}  // namespace ZazeZode::Game
