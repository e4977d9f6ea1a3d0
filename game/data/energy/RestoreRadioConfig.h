#pragma once

#include <memory>
#include <string>

#include "core/configs/BaseConfig.h"
#include "core/contracts/economy/IPrice.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Refills of a timed generator: rewarded-ad ones until the counters reset, and the price of
// the first paid one (a Currency).
class RestoreRadioConfig : public Core::BaseConfig {
    BUNKER_TYPE("ZazeZode.Game", RestoreRadioConfig, "ZazeZode.Game")

public:
    RestoreRadioConfig() : BaseConfig("RestoreRadioConfig") {}

    int AdsLimit = 4;
    std::shared_ptr<Adapters::Modules::Economy::IPrice> StartPrice;

    std::string ConfigGroup() const override { return "Restore/Radio"; }

    void VisitFields(Platform::JsonFields& fields) override {
        fields("AdsLimit", AdsLimit);
        fields("StartPrice", StartPrice);
    }
};

}  // namespace ZazeZode::Game
