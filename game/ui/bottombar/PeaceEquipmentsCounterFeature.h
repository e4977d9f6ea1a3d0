#pragma once

#include <memory>

#include "game/data/keys/OpenConditionKey.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/economy/peace/PeaceEquipmentsManager.h"
#include "game/ui/bottombar/BaseBottomBarFeature.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::UI::BottomBar {

// Lit while the bunker equipment is open and a type has pieces but an empty slot, or a
// placed piece can be upgraded. While the feature is closed the counter is left as it is.
class PeaceEquipmentsCounterFeature final : public BaseBottomBarFeature {
    BUNKER_TYPE("Tarnwell.UI.BottomBar", PeaceEquipmentsCounterFeature, "Tarnwell.Game")

public:
    ZazeZode::Game::OpenConditionKey featureKey;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    void Init(const ZazeZode::Core::ScreenKey& currentScreen) override;
    void UpdateCounter();

private:
    std::shared_ptr<Game::Economy::AvailabilityManager> availabilityManager_;
    std::shared_ptr<Game::Economy::PeaceEquipmentsManager> peaceEquipmentsManager_;
};

}  // namespace Tarnwell::UI::BottomBar
