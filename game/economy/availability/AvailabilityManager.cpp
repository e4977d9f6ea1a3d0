/*
 * Opens features and marks them shown, keeping the facts in AvailabilityState and announcing each
 * change through a subject. Both changing methods test the state first, so a repeated call neither
 * alters nor announces anything. The state is written before the announcement, so a subscriber
 * that asks back already sees the new answer.
 */
#include "game/economy/availability/AvailabilityManager.h"

#include "core/contracts/tutorial/ITutorialManager.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Economy {

using ZazeZode::Game::OpenConditionKey;

namespace {

const std::string kTag = Platform::LogTag("AvailabilityManager");

}  // namespace

// The resolver is kept by reference and used at every opening, so it must outlive this manager.
AvailabilityManager::AvailabilityManager(Platform::IObjectResolver& resolver)
    : resolver_(resolver),
      conditionsConfig_(resolver.Resolve<ZazeZode::Game::OpenConditionsConfig>()),
      state_(resolver.Resolve<AvailabilityState>()) {}

bool AvailabilityManager::IsFeatureOpen(const OpenConditionKey& openConditionKey) const {
    return state_->Find(openConditionKey) != nullptr;
}

bool AvailabilityManager::IsFeatureShowed(const OpenConditionKey& openConditionKey) const {
    const OpenedFeatureInfo* feature = state_->Find(openConditionKey);
    return feature && feature->IsShowed;
}

void AvailabilityManager::OpenFeature(const OpenConditionKey& openConditionKey) {
    // This test keeps one entry per key, because the state appends without looking for duplicates.
    if (IsFeatureOpen(openConditionKey)) return;
    if (openConditionKey.ToString().empty()) {
        Platform::Log::Warning(kTag + "A feature without key is not opened");
        return;
    }
    const ZazeZode::Game::OpenConditionData* row =
        conditionsConfig_->GetCondition(openConditionKey);
    if (!row) {
        Platform::Log::Error(kTag + "Feature " + openConditionKey.ToString() +
                             " has no open condition; it opens as shown");
    }
    // Without a row the feature is stored as shown, so a later ShowFeature returns early and
    // announces nothing.
    state_->OpenFeature(openConditionKey, row ? row->IsFastShowed : true);
    onOpenFeature_.OnNext(openConditionKey);
    // Runs last, once the feature is already stored as open.
    if (auto tutorial = resolver_.ResolveOptional<ZazeZode::Core::ITutorialManager>()) {
        tutorial->AddConditionParams();
    }
}

void AvailabilityManager::ShowFeature(const OpenConditionKey& openConditionKey) {
    const OpenedFeatureInfo* feature = state_->Find(openConditionKey);
    if (!feature || feature->IsShowed) return;
    state_->ShowFeature(openConditionKey);
    onShowFeature_.OnNext(openConditionKey);
}

}  // namespace Tarnwell::Game::Economy
