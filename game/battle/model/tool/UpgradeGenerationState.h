#pragma once

#include <cstdint>
#include <string>

#include "core/save/BaseSavable.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Managers::Battle {

// The generation tool's timed upgrade: whether one runs, the time it has run, and the
// rewarded-ad skips used today.
class UpgradeGenerationState final : public ZazeZode::Core::BaseSavable {
    BUNKER_TYPE("Tarnwell.Game.Managers.Battle", UpgradeGenerationState, "Tarnwell.Runtime")

public:
    std::string SaveKey() const override { return "UpgradeGenerationState"; }

    bool UpgradeInProcess() const { return upgradeInProcess_; }
    std::int32_t AdsCount() const { return adsCount_; }
    float UpgradeTimer() const { return upgradeTimer_; }

    // Each sets one field; the owner marks the state changed.
    void SetUpgradeProcess(bool running) { upgradeInProcess_ = running; }
    void SetAdsCount(std::int32_t count) { adsCount_ = count; }
    void SetTime(float seconds) { upgradeTimer_ = seconds; }

    void VisitFields(Platform::JsonFields& fields) override {
        fields("upgrade_process", upgradeInProcess_);
        fields("ads_count", adsCount_);
        fields("upgrade_timer", upgradeTimer_);
    }

private:
    bool upgradeInProcess_ = false;
    std::int32_t adsCount_ = 0;
    float upgradeTimer_ = 0.0f;
};

}  // namespace Tarnwell::Game::Managers::Battle
