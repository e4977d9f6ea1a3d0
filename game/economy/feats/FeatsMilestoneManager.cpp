/*
 * Moves the player through the feat tiers: each completed feat's reward is taken singly, and once
 * all are received the tier's own reward is granted and the next tier begins. The path runs from
 * TakeFeatReward through its coroutine to ToNextTierAsync and SetTier. Tier number and feats live
 * in FeatsMilestoneState, while this class keeps the marks of grants still running. Since a grant
 * suspends, both coroutines check afterwards that the manager still exists and that FeatsVersion
 * has not moved before they write anything.
 */
#include "game/economy/feats/FeatsMilestoneManager.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "game/data/keys/ScreenKeys.h"
#include "game/data/rewards/OpenConditionReward.h"
#include "platform/async/Forget.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Economy {

using ZazeZode::Common::Utils::AsyncResult;
using ZazeZode::Game::FeatMilestoneData;
using ZazeZode::Game::FeatsMilestoneTierData;

namespace {

const std::string kTag = Platform::LogTag("FeatsMilestoneManager");

}  // namespace

FeatsMilestoneManager::FeatsMilestoneManager(Platform::IObjectResolver& resolver)
    : config_(resolver.Resolve<ZazeZode::Game::FeatsMilestoneConfig>()),
      state_(resolver.Resolve<FeatsMilestoneState>()),
      rewardsManager_(
          resolver.ResolveLazy<ZazeZode::Adapters::Modules::Economy::IRewardsManager>()),
      analyticsManager_(resolver.Resolve<ZazeZode::Game::GameAnalyticsManager>()),
      availabilityManager_(resolver.Resolve<AvailabilityManager>()),
      screenSystem_(resolver.ResolveLazy<ZazeZode::Core::IScreenSystem>()) {}

Platform::Task<AsyncResult<>> FeatsMilestoneManager::Init() {
    // Comes first because the steps below rely on the tier number, which the repair may change.
    RepairSavedFeats();
    // The tier's reward was granted but the next tier never began.
    if (IsTakenTierReward() && !IsLastTier()) state_->SetNewTier(NumberTier() + 1);
    // Opens the features given by earlier tiers: at tier 4, the rows of tiers 1 to 3 are visited,
    // and a missing reward or one of another type is passed over. Stopping at the current row
    // relies on the rows being listed in tier order.
    for (const FeatsMilestoneTierData& row : config_->TiersFeats) {
        if (row.NumberTier == NumberTier()) break;
        if (const auto* open =
                dynamic_cast<const ZazeZode::Game::OpenConditionReward*>(row.TierReward.get())) {
            availabilityManager_->OpenFeature(open->OpenConditionKey);
        }
    }
    co_return AsyncResult<>();
}

void FeatsMilestoneManager::RepairSavedFeats() {
    if (config_->TiersFeats.empty()) return;
    const int tier = NumberTier();
    if (!config_->CachedTiers().contains(tier)) {
        // A damaged save: the nearest tier there is, from its start.
        const int kept = std::max(1, config_->ClampTier(tier));
        Platform::Log::Error(kTag + "No tier " + std::to_string(tier) + "; tier " +
                             std::to_string(kept) + " begins anew");
        state_->SetNewTier(kept);
        return;
    }
    const FeatsMilestoneTierData* row = TierData();
    // Just the first ids are compared, with an empty list counting as an empty id. A mismatch in
    // tier 1 is accepted as it is.
    const std::string expected = row->Feats.empty() ? std::string() : row->Feats.front().Id;
    const std::string saved = Feats().empty() ? std::string() : Feats().front().FeatId;
    if (expected == saved || tier == 1) return;
    Platform::Log::Warning(kTag + "The saved feats are not those of tier " + std::to_string(tier));
    // Tier 2 is begun again in place, while a higher tier steps its number back by one, for
    // example from 5 to 4.
    if (tier == 2) {
        state_->SetNewTier(2);
    } else {
        state_->SetNumberTier(tier - 1);
    }
}

const FeatsMilestoneTierData* FeatsMilestoneManager::TierData() const {
    return config_->GetCachedTier(NumberTier());
}

std::shared_ptr<FeatsMilestoneManager::IReward> FeatsMilestoneManager::TierReward() const {
    const FeatsMilestoneTierData* row = TierData();
    return row ? row->TierReward : nullptr;
}

const FeatMilestoneData* FeatsMilestoneManager::GetData(const FeatMilestoneSaveData& feat) const {
    return config_->GetFeat(NumberTier(), feat.FeatId);
}

void FeatsMilestoneManager::CompleteFeat(const FeatMilestoneSaveData& feat) {
    state_->CompleteFeat(feat);
}

// Feats of tier 1 unlock one after another: with 2 received, positions 0 to 2 are unlocked and
// position 3 is locked. A feat not in the list gets the list's size as its position, so it counts
// as locked until all are received.
bool FeatsMilestoneManager::IsLocked(const FeatMilestoneSaveData& feat) const {
    if (NumberTier() != 1) return false;
    const std::vector<FeatMilestoneSaveData>& feats = Feats();
    const auto received =
        std::count_if(feats.begin(), feats.end(), [](const auto& each) { return each.IsReceived; });
    const auto position =
        std::find_if(feats.begin(), feats.end(),
                     [&](const auto& each) { return each.FeatId == feat.FeatId; }) -
        feats.begin();
    return position > received;
}

bool FeatsMilestoneManager::CheckUpgradeTier() const {
    // Also true for a tier without feats.
    return std::all_of(Feats().begin(), Feats().end(),
                       [](const FeatMilestoneSaveData& feat) { return feat.IsReceived; });
}

void FeatsMilestoneManager::SetTier(int tier) {
    // With no tiers configured there is nothing to clamp to, so the number is kept as given.
    const int kept = config_->TiersFeats.empty() ? tier : std::max(1, config_->ClampTier(tier));
    state_->SetNewTier(kept);
    // Announced after the state has switched, because listeners such as the checker service read
    // the new tier's feats at once.
    onTierChanged_.OnNext();
}

void FeatsMilestoneManager::TakeFeatReward(const FeatMilestoneSaveData& feat) {
    // Compares addresses, so the caller must pass an element of Feats() itself; a copy with the
    // same id is refused and logged.
    const auto found =
        std::find_if(Feats().begin(), Feats().end(),
                     [&](const FeatMilestoneSaveData& each) { return &each == &feat; });
    if (found == Feats().end()) {
        Platform::Log::Error(kTag + "Feat " + feat.FeatId + " is not one of tier " +
                             std::to_string(NumberTier()));
        return;
    }
    // Passes id and position instead of the reference, which could dangle if the list changes
    // while the coroutine is suspended.
    Platform::Forget(
        TakeFeatRewardAsync(feat.FeatId, static_cast<std::size_t>(found - Feats().begin())));
}

void FeatsMilestoneManager::ToNextTier() {
    Platform::Forget(ToNextTierAsync());
}

Platform::Task<> FeatsMilestoneManager::TakeFeatRewardAsync(std::string featId, std::size_t index) {
    const std::weak_ptr<FeatsMilestoneManager> alive = weak_from_this();
    const FeatMilestoneSaveData* feat = FeatAt(index, featId);
    // A feat that is not completed or was already received skips the grant but still reaches the
    // tier check at the end.
    if (feat && feat->Completed && !feat->IsReceived) {
        if (grantingFeats_.contains(featId)) {
            Platform::Log::Warning(kTag + "The reward of feat " + featId +
                                   " is being granted already");
            co_return;
        }
        const FeatMilestoneData* data = GetData(*feat);
        if (!data) {
            Platform::Log::Error(kTag + "Feat " + featId + " is not in tier " +
                                 std::to_string(NumberTier()));
            co_return;
        }
        if (!rewardsManager_->CheckCanTakeReward(data->FeatReward)) co_return;
        // Version and config position are taken before the wait, while the feat is known to belong
        // to the current tier.
        const std::uint64_t version = state_->FeatsVersion();
        const int tierIndex = IndexInTier(*data);
        // Marked before the wait, so a second request for the same feat during the grant ends at
        // the check above. The mark is removed on failure too, otherwise the feat could not be
        // tried again.
        grantingFeats_.insert(featId);
        try {
            co_await rewardsManager_->TakeReward(data->FeatReward);
        } catch (...) {
            if (!alive.expired()) grantingFeats_.erase(featId);
            throw;
        }
        if (alive.expired()) co_return;
        grantingFeats_.erase(featId);
        // Looked up anew, since the old pointer may no longer be valid after the wait. The version
        // check also catches a new tier that has the same id at the same position.
        feat = FeatAt(index, featId);
        if (!feat || state_->FeatsVersion() != version) {
            Platform::Log::Warning(kTag + "Feat " + featId +
                                   " left the tier while its reward was granted");
            co_return;
        }
        // Stored before the announcement, so a listener already sees the feat as received.
        state_->Receive(*feat);
        onTakeReward_.OnNext();
        analyticsManager_->SendQuestCompleted(NumberTier(), tierIndex);
    }
    // Receiving the last feat leads on to the tier reward. A call for a feat received earlier gets
    // here as well, which retries a tier reward whose grant had failed.
    if (CheckUpgradeTier()) ToNextTier();
}

Platform::Task<> FeatsMilestoneManager::ToNextTierAsync() {
    const std::weak_ptr<FeatsMilestoneManager> alive = weak_from_this();
    // Once taken, the last tier's reward stays taken.
    if (!CheckUpgradeTier() || IsTakenTierReward()) co_return;
    // This owning copy keeps the reward alive across the wait, whatever happens to the config row.
    const std::shared_ptr<IReward> reward = TierReward();
    if (!rewardsManager_->CheckCanTakeReward(reward)) co_return;
    const int tier = NumberTier();
    if (grantingTier_) {
        Platform::Log::Warning(kTag + "The reward of tier " + std::to_string(tier) +
                               " is being granted already");
        co_return;
    }
    const std::uint64_t version = state_->FeatsVersion();
    // Set before the wait and cleared on success and failure alike, so one grant runs at a time
    // and a failed one can be repeated.
    grantingTier_ = true;
    try {
        co_await rewardsManager_->TakeReward(reward);
    } catch (...) {
        if (!alive.expired()) grantingTier_ = false;
        throw;
    }
    if (alive.expired()) co_return;
    grantingTier_ = false;
    if (state_->FeatsVersion() != version) {
        Platform::Log::Warning(kTag + "Tier " + std::to_string(tier) +
                               " was left while its reward was granted");
        co_return;
    }
    // Recorded before the next tier begins: if the run ends in between with this saved, Init sees
    // the taken reward and moves on without granting it again.
    state_->TakeTierReward();
    onTakeReward_.OnNext();
    // Uses the tier number read before the wait, with -1 in the place of a feat's position because
    // the whole tier is reported.
    analyticsManager_->SendQuestCompleted(tier, -1);
    // The last tier stays current with its reward marked as taken, which makes later calls return
    // at the first check.
    if (IsLastTier()) co_return;
    SetTier(tier + 1);
    Platform::Forget(screenSystem_->ShowScreen(
        ZazeZode::Game::ScreenKeys::AlertOrder::MilestoneTierComplete, false, nullptr));
}

// Null when the position is out of range or holds another id, as after a change of tier.
const FeatMilestoneSaveData* FeatsMilestoneManager::FeatAt(std::size_t index,
                                                           const std::string& featId) const {
    if (index >= Feats().size() || Feats()[index].FeatId != featId) return nullptr;
    return &Feats()[index];
}

int FeatsMilestoneManager::IndexInTier(const FeatMilestoneData& data) const {
    const FeatsMilestoneTierData* row = TierData();
    if (!row) return -1;
    for (std::size_t position = 0; position < row->Feats.size(); ++position) {
        // Compares addresses, so data must be the element inside the tier's row; a copy gives -1.
        if (&row->Feats[position] == &data) return static_cast<int>(position);
    }
    return -1;
}

}  // namespace Tarnwell::Game::Economy
