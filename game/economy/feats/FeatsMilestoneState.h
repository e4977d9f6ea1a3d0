#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/save/BaseSavable.h"
#include "game/data/feats/FeatsMilestoneConfig.h"
#include "game/economy/feats/FeatMilestoneSaveData.h"
#include "platform/di/IObjectResolver.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// The current quest tier, its feats in the order of the tier's config row, and whether the
// tier's own reward was granted. Each operation marks the state changed. The operations on
// one feat take a record of Feats itself; a record the list does not hold is logged and
// changes nothing.
class FeatsMilestoneState final : public ZazeZode::Core::BaseSavable {
    BUNKER_TYPE("Tarnwell.Game.Economy", FeatsMilestoneState, "Tarnwell.Game")

public:
    // The feats config.
    explicit FeatsMilestoneState(Platform::IObjectResolver& resolver);
    explicit FeatsMilestoneState(
        std::shared_ptr<const ZazeZode::Game::FeatsMilestoneConfig> config);

    std::string SaveKey() const override { return "FeatsMilestoneState"; }

    int NumberTier() const { return numberTier_; }
    const std::vector<FeatMilestoneSaveData>& Feats() const { return feats_; }
    bool IsTakenTierReward() const { return isTakenTierReward_; }
    // Grows each time the list of feats is made anew, so a holder of a record can tell that
    // it is gone.
    std::uint64_t FeatsVersion() const { return featsVersion_; }

    // Makes the feats of the tier anew when the restored list is missing or empty.
    Platform::Task<> Init() override;

    // One fresh record per feat of the config row at list position NumberTier - 1; none when
    // the config has no such row (logged).
    void CreateNewTierFeats();
    // Moves to the tier with its fresh feats and the tier reward not taken.
    void SetNewTier(int tier);
    void SetNumberTier(int tier);
    void SetProgressFeat(const FeatMilestoneSaveData& feat, float value);
    void CompleteFeat(const FeatMilestoneSaveData& feat);
    void Receive(const FeatMilestoneSaveData& feat);
    void TakeTierReward();

    void VisitFields(Platform::JsonFields& fields) override {
        fields("number_tier", numberTier_);
        fields("feats", feats_);
        fields("is_taken_tier_reward", isTakenTierReward_);
    }

private:
    FeatMilestoneSaveData* Find(const FeatMilestoneSaveData& feat);

    std::shared_ptr<const ZazeZode::Game::FeatsMilestoneConfig> config_;
    int numberTier_ = 1;
    std::vector<FeatMilestoneSaveData> feats_;
    bool isTakenTierReward_ = false;
    std::uint64_t featsVersion_ = 0;
};

}  // namespace Tarnwell::Game::Economy
