#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/economy/peace/PeaceEquipmentsManager.h"
#include "game/ui/peace/SumBuffInfoItem.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreen.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI::Peace {

// The additional buffs of every slotted piece, summed per kind (and per energy, chain or
// enemy where the kind aims at one).
class StatsPeaceEquipmentInfoScreen final : public ZazeZode::UI::BaseScreen {
    BUNKER_TYPE("Tarnwell.Game.UI.Peace", StatsPeaceEquipmentInfoScreen, "Tarnwell.Game")

public:
    Platform::ComponentRef<SumBuffInfoItem> buffItem;
    Platform::NodeRef parent;
    Platform::ComponentRef<ZazeZode::UI::UIButton> closeButton;
    // Shown while no slotted piece has an additional buff.
    Platform::NodeRef emptyState;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Show(bool fast) override;

    // By key, in key order.
    const std::map<std::string, SumBuffInfoItem*>& Rows() const { return buffInfoItems_; }

private:
    void Close();

    std::shared_ptr<Economy::PeaceEquipmentsManager> manager_;
    Platform::IObjectResolver* resolver_ = nullptr;
    std::map<std::string, SumBuffInfoItem*> buffInfoItems_;
};

}  // namespace Tarnwell::Game::UI::Peace
