#pragma once

#include <memory>
#include <vector>

#include "core/contracts/screens/IScreenBehavior.h"
#include "game/battle/model/equipments/EquipmentsManager.h"
#include "game/battle/screens/equipments/TotalStatItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"

namespace Tarnwell::Game::UI::Equipments {

// The hero's total stats, one row per kind the view lists (0 for a kind nothing gives);
// redrawn whenever an item is put on while the screen is shown.
class TotalStatsContainer final : public Platform::Component,
                                  public ZazeZode::Core::IScreenBehavior {
    BUNKER_TYPE("Tarnwell.Game.UI.Equipments", TotalStatsContainer, "Tarnwell.Runtime")

public:
    std::vector<Platform::ComponentRef<TotalStatItem>> statItems;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init() override;
    void UpdateStats();

private:
    std::shared_ptr<Managers::Battle::EquipmentsManager> equipments_;
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
};

}  // namespace Tarnwell::Game::UI::Equipments
