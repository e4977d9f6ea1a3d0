#pragma once

#include <memory>

#include "game/data/equipment/PeaceEquipmentType.h"
#include "game/economy/peace/PeaceEquipmentsManager.h"
#include "game/ui/rewards/BaseCounter.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI {

// Shown while the bunker's piece of its type can be upgraded with the owned pieces.
class UpgradePeaceEquipmentCounter final : public BaseCounter {
    BUNKER_TYPE("Tarnwell.Game.UI", UpgradePeaceEquipmentCounter, "Tarnwell")

public:
    ZazeZode::Game::PeaceEquipmentType type = ZazeZode::Game::PeaceEquipmentType::Generator;

    void VisitFields(Platform::FieldVisitor& fields) override { fields("type", type); }
    void Inject(Platform::IObjectResolver& resolver) override;
    bool IsActive() const override;

protected:
    void Subscribe() override;

private:
    std::shared_ptr<Economy::PeaceEquipmentsManager> manager_;
};

}  // namespace Tarnwell::Game::UI
