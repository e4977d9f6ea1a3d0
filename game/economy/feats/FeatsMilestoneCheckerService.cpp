/*
 * Advances the current tier's feats from two sides: CheckFeat applies one event's checker, and
 * InitializeCheck asks the checkers collected in PostInit which feats are already met. Both walk
 * the state's list by index and stop when its version changes, because completing or announcing a
 * feat can run code that replaces the list.
 */
#include "game/economy/feats/FeatsMilestoneCheckerService.h"

#include <cstdint>

namespace Tarnwell::Game::Economy {

using ZazeZode::Common::Utils::AsyncResult;

FeatsMilestoneCheckerService::FeatsMilestoneCheckerService(Platform::IObjectResolver& resolver)
    : resolver_(resolver),
      featsManager_(resolver.Resolve<FeatsMilestoneManager>()),
      state_(resolver.Resolve<FeatsMilestoneState>()) {}

Platform::Task<AsyncResult<>> FeatsMilestoneCheckerService::PostInit() {
    // Must come before the first check, which would find nothing with an empty checker list.
    checkers_ = resolver_.ResolveAll<IFeatChecker>();
    InitializeCheck();
    tierChanged_ = featsManager_->OnTierChanged().Subscribe([this] { InitializeCheck(); });
    co_return AsyncResult<>();
}

void FeatsMilestoneCheckerService::CheckFeat(std::shared_ptr<IFeatChecker> checker) {
    if (!checker) return;
    // A checker built outside the container gets its dependencies here, before it is asked
    // anything.
    resolver_.Inject(*checker);
    const std::uint64_t version = state_->FeatsVersion();
    // By position: a listener may move the quests to a new tier, whose feats this event is
    // not for.
    for (std::size_t index = 0; index < state_->Feats().size() && state_->FeatsVersion() == version;
         ++index) {
        const FeatMilestoneSaveData& feat = state_->Feats()[index];
        const ZazeZode::Game::FeatMilestoneData* data = featsManager_->GetData(feat);
        if (!data || !data->MilestoneFeatData) continue;
        const ZazeZode::Game::BaseFeatData& goal = *data->MilestoneFeatData;
        if (!checker->IsCompatible(goal.Type()) || feat.Completed || !checker->Check(feat)) {
            continue;
        }
        checker->Progress(feat);
        // Read after Progress has run. A goal that is not calculateble completes on the first
        // accepted event; a counted goal of 10 stays open at 9 and completes at 10.
        if (!goal.IsCalculateble || feat.Progress >= goal.ProgressCollected) {
            featsManager_->CompleteFeat(feat);
        }
        // Sent as a copy because feat refers into the state's list, which a listener may replace.
        onFeatProgress_.OnNext(FeatMilestoneSaveData(feat));
    }
}

void FeatsMilestoneCheckerService::InitializeCheck() {
    const std::uint64_t version = state_->FeatsVersion();
    for (std::size_t index = 0; index < state_->Feats().size() && state_->FeatsVersion() == version;
         ++index) {
        const FeatMilestoneSaveData& feat = state_->Feats()[index];
        if (feat.Completed) continue;
        const ZazeZode::Game::FeatMilestoneData* data = featsManager_->GetData(feat);
        if (!data || !data->MilestoneFeatData) continue;
        const ZazeZode::Game::FeatType type = data->MilestoneFeatData->Type();
        for (const std::shared_ptr<IFeatChecker>& checker : checkers_) {
            if (checker->FeatType() != type) continue;
            if (checker->InitializeCheck(feat)) {
                featsManager_->CompleteFeat(feat);
                onFeatProgress_.OnNext(FeatMilestoneSaveData(feat));
            }
            // Ends the search at the first checker of the type, even when it finds the feat not
            // met.
            break;
        }
    }
}

}  // namespace Tarnwell::Game::Economy
