/*
 * Declares the row that the upgrade screen copies for its rarities and keeps filling. A copy gets
 * its rarity first, through InitRarity, and from then on carries it in RarityType, which the
 * screen reads to find the right chance.
 */
#pragma once

#include <memory>
#include <string>

#include "core/contracts/localization/ILocalizationManager.h"
#include "game/data/battle/equipments/EquipmentsRarityType.h"
#include "game/data/battle/equipments/EquipmentsViewConfig.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Equipments {

// One rarity's row of the summon odds: its chance now and after the next tool level.
class RarityChanceItem final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Equipments", RarityChanceItem, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<Platform::TextLabel> currentChanceText;
    Platform::ComponentRef<Platform::TextLabel> nextChanceText;
    Platform::ComponentRef<Platform::TextLabel> rarityText;
    Platform::ComponentRef<Platform::CanvasImage> currentBg;
    Platform::ComponentRef<Platform::CanvasImage> nextBg;
    // Replaces the alpha of the config's colour on nextBg. It is an opacity: at 0.8 the image is
    // mostly opaque, at 0 it would vanish.
    float nextBgTransparency = 0.8f;
    std::string maxLocalize;
    // Written by InitRarity; Common until then.
    Data::Equipments::EquipmentsRarityType RarityType =
        Data::Equipments::EquipmentsRarityType::Common;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void InitRarity(Data::Equipments::EquipmentsRarityType rarity);
    void Init(float current, float next);
    void InitMaxLevel(float chance);

    // "25%" for a chance of 0.25.
    static std::string ChanceText(float chance);

private:
    // Either may be null, as both are resolved optionally: names then fall back on their terms,
    // and backgrounds stay uncoloured.
    std::shared_ptr<ZazeZode::Core::ILocalizationManager> localization_;
    std::shared_ptr<const Data::Equipments::EquipmentsViewConfig> viewConfig_;
};

}  // namespace Tarnwell::Game::UI::Equipments
