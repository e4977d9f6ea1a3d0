#pragma once

#include <memory>
#include <string>

#include "game/battle/model/equipments/EquipmentSaveData.h"
#include "game/data/battle/equipments/EquimentViewInfo.h"
#include "game/data/battle/equipments/EquipmentsType.h"
#include "game/data/battle/equipments/EquipmentsViewConfig.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/AddressableImage.h"

namespace Tarnwell::Game::UI::Equipments {

// An item card: the look's picture, the level and the rarity's frame and background.
class EquipmentItem final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Equipments", EquipmentItem, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<ZazeZode::UI::AddressableImage> icon;
    Platform::ComponentRef<Platform::TextLabel> levelText;
    Platform::ComponentRef<Platform::CanvasImage> border;
    Platform::ComponentRef<Platform::CanvasImage> background;
    // Its parameter 0 is the item's level as stored.
    std::string lvlLocalize;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Without an item nothing changes. A look or rarity the view config lacks leaves the
    // picture or the colours as they were.
    void Init(const std::shared_ptr<const Managers::Battle::EquipmentSaveData>& equipment,
              Data::Equipments::EquipmentsType type);

    // The item's look in the config, or none.
    static const Data::Equipments::EquimentViewInfo* FindLook(
        const Data::Equipments::EquipmentsViewConfig& config,
        const Managers::Battle::EquipmentSaveData& equipment,
        Data::Equipments::EquipmentsType type);

private:
    std::shared_ptr<const Data::Equipments::EquipmentsViewConfig> viewConfig_;
};

}  // namespace Tarnwell::Game::UI::Equipments
