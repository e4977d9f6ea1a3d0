/*
 * Keeps the opened features as a list searched by key, where absence means closed, and flags the
 * state as changed after each write.
 */
#include "game/economy/availability/AvailabilityState.h"

namespace Tarnwell::Game::Economy {

// The pointer leads into the list itself, so don't hold it across OpenFeature, which may move the
// entries.
const OpenedFeatureInfo* AvailabilityState::Find(
    const ZazeZode::Game::OpenConditionKey& key) const {
    for (const OpenedFeatureInfo& feature : openedFeatures_) {
        if (feature.FeatureKey.Equals(key)) return &feature;
    }
    return nullptr;
}

void AvailabilityState::OpenFeature(const ZazeZode::Game::OpenConditionKey& key, bool isShowed) {
    openedFeatures_.emplace_back(key, isShowed);
    SetChanged(true);
}

void AvailabilityState::ShowFeature(const ZazeZode::Game::OpenConditionKey& key) {
    for (OpenedFeatureInfo& feature : openedFeatures_) {
        if (feature.FeatureKey.Equals(key)) {
            feature.Showed();
            // One match is enough, as the manager opens a key only once.
            break;
        }
    }
    SetChanged(true);
}

}  // namespace Tarnwell::Game::Economy
