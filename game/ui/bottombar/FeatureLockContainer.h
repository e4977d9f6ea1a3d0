/*
 * Declares a lock tied to one feature key: the key is filled in through VisitFields, the services
 * through Inject, and Init then starts listening.
 */
#pragma once

#include <memory>

#include "game/data/keys/OpenConditionKey.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/ui/bottombar/BaseBottomBarLock.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"

namespace Tarnwell::UI::BottomBar {

// Shut until the feature opens; listens while the holding screen is shown.
class FeatureLockContainer final : public BaseBottomBarLock {
    BUNKER_TYPE("Tarnwell.UI.BottomBar", FeatureLockContainer, "Tarnwell.Game")

public:
    // Used both for the lock check and to filter the opening events, so the two cannot disagree.
    ZazeZode::Game::OpenConditionKey openConditionKey;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    bool IsLocked() const override;
    void Init() override;

private:
    // May be null after Inject; the lock then stays shut.
    std::shared_ptr<Game::Economy::AvailabilityManager> availabilityManager_;
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
};

}  // namespace Tarnwell::UI::BottomBar
