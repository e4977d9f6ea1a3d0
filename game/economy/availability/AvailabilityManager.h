#pragma once

#include <memory>

#include "core/contracts/app/IManager.h"
#include "game/data/conditions/OpenConditionsConfig.h"
#include "game/economy/availability/AvailabilityState.h"
#include "game/economy/availability/IAvailabilityManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// Which features are open and which of them the player has been shown. A feature opens once
// and stays open; one whose row is fast-shown counts as shown from the start, the others stay
// new until a view that presents them calls ShowFeature. Both changes are announced at once,
// inside the call.
class AvailabilityManager final : public ZazeZode::Core::IManager, public IAvailabilityManager {
    BUNKER_TYPE("Tarnwell.Game.Economy", AvailabilityManager, "Tarnwell.Game")

public:
    // The open conditions config and the state; the tutorial, when there is one, at each
    // opening.
    explicit AvailabilityManager(Platform::IObjectResolver& resolver);

    bool IsFeatureOpen(const ZazeZode::Game::OpenConditionKey& openConditionKey) const override;
    // False for a closed feature.
    bool IsFeatureShowed(const ZazeZode::Game::OpenConditionKey& openConditionKey) const;

    // Opens a closed feature, announces it and has the tutorial test its start conditions
    // again. A key without a row is a design-data fault: it is logged and the feature opens
    // as shown. An empty key names no feature and opens nothing.
    void OpenFeature(const ZazeZode::Game::OpenConditionKey& openConditionKey);
    // Marks an open, not yet shown feature shown and announces it; nothing otherwise.
    void ShowFeature(const ZazeZode::Game::OpenConditionKey& openConditionKey);

    Platform::Observable<ZazeZode::Game::OpenConditionKey> OnOpenFeature() const override {
        return onOpenFeature_.AsObservable();
    }
    Platform::Observable<ZazeZode::Game::OpenConditionKey> OnShowFeature() const {
        return onShowFeature_.AsObservable();
    }

private:
    Platform::IObjectResolver& resolver_;
    std::shared_ptr<const ZazeZode::Game::OpenConditionsConfig> conditionsConfig_;
    std::shared_ptr<AvailabilityState> state_;
    Platform::Subject<ZazeZode::Game::OpenConditionKey> onOpenFeature_;
    Platform::Subject<ZazeZode::Game::OpenConditionKey> onShowFeature_;
};

}  // namespace Tarnwell::Game::Economy
