/*
 * Holds the player's place in the tiers: the tier number, one record per feat and the flag of the
 * tier's reward. The records are built from the config row of the current tier. Callers then
 * change single records through Find, which returns the stored record or null. Rebuilding the list
 * ends the life of every record reference handed out before, and featsVersion_ is raised with it.
 */
#include "game/economy/feats/FeatsMilestoneState.h"

#include <utility>

#include "platform/log/Log.h"

namespace Tarnwell::Game::Economy {

FeatsMilestoneState::FeatsMilestoneState(Platform::IObjectResolver& resolver)
    : FeatsMilestoneState(resolver.Resolve<ZazeZode::Game::FeatsMilestoneConfig>()) {}

FeatsMilestoneState::FeatsMilestoneState(
    std::shared_ptr<const ZazeZode::Game::FeatsMilestoneConfig> config)
    : config_(std::move(config)) {}

Platform::Task<> FeatsMilestoneState::Init() {
    // A restored list that holds feats is kept, so saved progress survives; whether those feats
    // belong to the tier is not tested here.
    if (feats_.empty()) CreateNewTierFeats();
    SetChanged(true);
    co_return;
}

void FeatsMilestoneState::CreateNewTierFeats() {
    feats_.clear();
    ++featsVersion_;
    if (const ZazeZode::Game::FeatsMilestoneTierData* tier = config_->GetTierData(numberTier_)) {
        for (const ZazeZode::Game::FeatMilestoneData& feat : tier->Feats) {
            feats_.emplace_back(feat.Id);
        }
    }
    SetChanged(true);
}

void FeatsMilestoneState::SetNewTier(int tier) {
    // The number comes first because CreateNewTierFeats looks up the row by numberTier_; the other
    // way round would refill the old tier's feats.
    numberTier_ = tier;
    CreateNewTierFeats();
    isTakenTierReward_ = false;
    SetChanged(true);
}

// Leaves feats_ and the reward flag as they were, so the list can still be another tier's until
// CreateNewTierFeats runs.
void FeatsMilestoneState::SetNumberTier(int tier) {
    numberTier_ = tier;
    SetChanged(true);
}

void FeatsMilestoneState::SetProgressFeat(const FeatMilestoneSaveData& feat, float value) {
    if (FeatMilestoneSaveData* record = Find(feat)) record->SetProgress(value);
}

void FeatsMilestoneState::CompleteFeat(const FeatMilestoneSaveData& feat) {
    if (FeatMilestoneSaveData* record = Find(feat)) record->Complete();
}

void FeatsMilestoneState::Receive(const FeatMilestoneSaveData& feat) {
    if (FeatMilestoneSaveData* record = Find(feat)) record->Receive();
}

void FeatsMilestoneState::TakeTierReward() {
    isTakenTierReward_ = true;
    SetChanged(true);
}

FeatMilestoneSaveData* FeatsMilestoneState::Find(const FeatMilestoneSaveData& feat) {
    for (FeatMilestoneSaveData& record : feats_) {
        // Compares addresses, not ids, so a copy of a record is refused even with the same FeatId.
        if (&record == &feat) {
            SetChanged(true);
            return &record;
        }
    }
    Platform::Log::Error(Platform::LogTag("FeatsMilestoneState") + "Feat " + feat.FeatId +
                         " is not one of tier " + std::to_string(numberTier_));
    return nullptr;
}

}  // namespace Tarnwell::Game::Economy
