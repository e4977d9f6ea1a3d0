#pragma once

#include <memory>

#include "core/contracts/localization/ILocalizationManager.h"
#include "game/battle/model/equipments/EquipmentSaveData.h"
#include "game/battle/screens/equipments/ChangeScoreController.h"
#include "game/battle/screens/equipments/EquipmentItem.h"
#include "game/battle/screens/equipments/StatItem.h"
#include "game/battle/screens/equipments/StatRows.h"
#include "game/data/battle/equipments/EquipmentsViewConfig.h"
#include "platform/async/Task.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Equipments {

// One item's card with its name, rarity and stats; compared with another item, each row shows
// an arrow and the badge shows the score difference.
class EquipmentInfoItem final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Equipments", EquipmentInfoItem, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<EquipmentItem> equipmentItem;
    Platform::NodeRef statsContainer;
    Platform::ComponentRef<StatItem> statItemTemplate;
    Platform::ComponentRef<Platform::TextLabel> rarityText;
    Platform::ComponentRef<Platform::TextLabel> titleText;
    Platform::ComponentRef<ChangeScoreController> scoreController;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Fills at once; the layout of the rows is rebuilt a frame later.
    Platform::Task<> Init(std::shared_ptr<const Managers::Battle::EquipmentSaveData> equipment,
                          Data::Equipments::EquipmentsType type,
                          std::shared_ptr<const Managers::Battle::EquipmentSaveData> compared);
    const StatRows& Rows() const { return rows_; }
    void RebuildLayout();

private:
    std::shared_ptr<const Data::Equipments::EquipmentsViewConfig> viewConfig_;
    std::shared_ptr<ZazeZode::Core::ILocalizationManager> localization_;
    std::weak_ptr<Platform::IObjectResolver> resolver_;
    StatRows rows_;
};

}  // namespace Tarnwell::Game::UI::Equipments
