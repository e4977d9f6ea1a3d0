#pragma once

#include <memory>
#include <string>

#include "core/configs/BaseConfig.h"
#include "core/contracts/economy/IPrice.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Refills of an energy: free ones and rewarded-ad ones until the counters reset, and the
// price of the first paid one (a Currency; the refill service raises it per purchase).
class RestoreEnergyConfig : public Core::BaseConfig {
    BUNKER_TYPE("ZazeZode.Game", RestoreEnergyConfig, "ZazeZode.Game")

public:
    RestoreEnergyConfig() : BaseConfig("RestoreEnergyConfig") {}

    int AdsLimit = 4;
    int FreeRestoreCount = 3;
    std::shared_ptr<Adapters::Modules::Economy::IPrice> StartPrice;

    std::string ConfigGroup() const override { return "Restore/Energy"; }

    void VisitFields(Platform::JsonFields& fields) override {
        fields("AdsLimit", AdsLimit);
        fields("FreeRestoreCount", FreeRestoreCount);
        fields("StartPrice", StartPrice);
    }
};

}  // namespace ZazeZode::Game
