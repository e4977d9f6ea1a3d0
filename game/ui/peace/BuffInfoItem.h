/*
 * A row component that gets its config through Inject and its content through Init. The buff and
 * rarity are read during the call and not kept, so a change to either needs another Init.
 */
#pragma once

#include <memory>

#include "game/data/buffs/BaseBuffData.h"
#include "game/data/equipment/PeaceEquipmentRarityType.h"
#include "game/data/equipment/PeaceEquipmentsConfig.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Peace {

// One additional buff of a piece, on the colours of the piece's rarity.
class BuffInfoItem final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Peace", BuffInfoItem, "Tarnwell.Game")

public:
    // Init checks each widget before use, so a layout may leave out any of these five.
    Platform::ComponentRef<Platform::TextLabel> valueText;
    Platform::ComponentRef<Platform::TextLabel> descriptionText;
    Platform::ComponentRef<Platform::CanvasImage> border;
    Platform::ComponentRef<Platform::CanvasImage> background;
    Platform::ComponentRef<Platform::CanvasImage> valueBackground;

    void VisitFields(Platform::FieldVisitor& fields) override;
    // Has to run before Init, which takes the colours from the config resolved here.
    void Inject(Platform::IObjectResolver& resolver) override;

    void Init(const ZazeZode::Game::BaseBuffData& buff,
              ZazeZode::Game::PeaceEquipmentRarityType rarity);

private:
    std::shared_ptr<ZazeZode::Game::PeaceEquipmentsConfig> config_;
};

}  // namespace Tarnwell::Game::UI::Peace
