#pragma once

#include <string>
#include <vector>

#include "core/save/BaseSavable.h"
#include "game/economy/availability/OpenedFeatureInfo.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// The features opened so far, in the order they opened. Entries are only appended and marked
// shown; nothing closes a feature.
class AvailabilityState final : public ZazeZode::Core::BaseSavable {
    BUNKER_TYPE("Tarnwell.Game.Economy", AvailabilityState, "Tarnwell.Game")

public:
    std::string SaveKey() const override { return "AvailabilityState"; }

    const std::vector<OpenedFeatureInfo>& OpenedFeatures() const { return openedFeatures_; }

    // The first entry of the key, or none.
    const OpenedFeatureInfo* Find(const ZazeZode::Game::OpenConditionKey& key) const;

    // Appends an entry; marks the state changed.
    void OpenFeature(const ZazeZode::Game::OpenConditionKey& key, bool isShowed);
    // Marks the first entry of the key shown, if there is one; marks the state changed.
    void ShowFeature(const ZazeZode::Game::OpenConditionKey& key);

    void VisitFields(Platform::JsonFields& fields) override {
        fields("opened_features", openedFeatures_);
    }

private:
    std::vector<OpenedFeatureInfo> openedFeatures_;
};

}  // namespace Tarnwell::Game::Economy
