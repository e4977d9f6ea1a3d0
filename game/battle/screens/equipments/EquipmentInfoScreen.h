/*
 * Declares a read-only details screen whose input is a single parameter object holding the item
 * and its slot. Inject collects the services, Show passes the parameters to Fill, and Back closes
 * the screen. Nothing about the item is stored here beyond what the base class keeps as
 * parameters.
 */
#pragma once

#include <memory>

#include "core/contracts/localization/ILocalizationManager.h"
#include "game/battle/model/equipments/EquipmentsManager.h"
#include "game/battle/screens/equipments/EquipmentItem.h"
#include "game/battle/screens/equipments/EquipmentScreenParams.h"
#include "game/battle/screens/equipments/EquipmentStatsContainer.h"
#include "game/data/battle/equipments/EquipmentsViewConfig.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreenOf.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI::Equipments {

// The details of a worn item: its card, rarity, name, slot, score and every stat. Only reads.
class EquipmentInfoScreen final : public ZazeZode::UI::BaseScreenOf<EquipmentScreenParams> {
    BUNKER_TYPE("Tarnwell.Game.UI.Equipments", EquipmentInfoScreen, "Tarnwell.Runtime")

public:
    // This reference, equipmentItem and backButton are registered as required in VisitFields; the
    // labels and rarityBg are registered without that demand.
    Platform::ComponentRef<EquipmentStatsContainer> equipmentStatsContainer;
    Platform::ComponentRef<EquipmentItem> equipmentItem;
    Platform::ComponentRef<Platform::TextLabel> rarityText;
    Platform::ComponentRef<Platform::TextLabel> powerText;
    Platform::ComponentRef<Platform::TextLabel> titleText;
    Platform::ComponentRef<Platform::TextLabel> typeText;
    Platform::ComponentRef<Platform::CanvasImage> rarityBg;
    Platform::ComponentRef<ZazeZode::UI::UIButton> backButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Show(bool fast) override;

private:
    // The item inside params must not be null, because it is dereferenced at once; Show checks
    // this before calling.
    void Fill(const EquipmentScreenParams& params);
    Platform::Task<> Back();

    // All three services are resolved as optional and may be null. Fill tests the first two itself
    // and passes localization_ on to RarityName unchecked.
    std::shared_ptr<const Data::Equipments::EquipmentsViewConfig> viewConfig_;
    std::shared_ptr<Managers::Battle::EquipmentsManager> equipments_;
    std::shared_ptr<ZazeZode::Core::ILocalizationManager> localization_;
};

}  // namespace Tarnwell::Game::UI::Equipments
