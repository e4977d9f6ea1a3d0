#pragma once

#include <memory>

#include "core/contracts/screens/IScreenBehavior.h"
#include "game/data/equipment/PeaceEquipmentType.h"
#include "game/economy/peace/PeaceEquipmentsManager.h"
#include "game/ui/peace/PeaceEquipmentItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"

namespace Tarnwell::Game::UI::Peace {

// The card of the piece in one slot, hidden while the slot is empty; a placement in another
// slot leaves it as it is.
class ActiveEquipmentSlot final : public Platform::Component,
                                  public ZazeZode::Core::IScreenBehavior {
    BUNKER_TYPE("Tarnwell.Game.UI.Peace", ActiveEquipmentSlot, "Tarnwell.Game")

public:
    ZazeZode::Game::PeaceEquipmentType type = ZazeZode::Game::PeaceEquipmentType::Generator;
    Platform::ComponentRef<PeaceEquipmentItem> item;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Init() override;

    // None hides the card.
    void ShowPiece(const PeaceEquipmentItem::Record& piece);

private:
    std::shared_ptr<Economy::PeaceEquipmentsManager> manager_;
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
};

}  // namespace Tarnwell::Game::UI::Peace
