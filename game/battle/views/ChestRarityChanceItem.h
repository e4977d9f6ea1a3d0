/*
 * Declares a component that is injected first, then given its data through Init, and from then on
 * answers clicks on its info button. The rarity stored by Init is what both the accessor and the
 * click handler read, so the alert follows the latest Init.
 */
#pragma once
// One row of a chest's chances: the rarity's name, colours and cards icon, the chance as a
// percentage, and an info button that lists every piece of that rarity.

#include <memory>

#include "core/contracts/screens/IScreenSystem.h"
#include "game/data/equipment/PeaceEquipmentRarityType.h"
#include "game/data/rewards/GenerateEquipmentInfo.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"
#include "ui/widgets/AddressableImage.h"
#include "ui/widgets/UIButton.h"

namespace ZazeZode::Game {
class PeaceEquipmentsConfig;
}

namespace Tarnwell::Game::Battle {

class ChestRarityChanceItem final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.Battle", ChestRarityChanceItem, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<ZazeZode::UI::AddressableImage> cardsIcon;
    Platform::ComponentRef<Platform::CanvasImage> bg;
    Platform::ComponentRef<Platform::TextLabel> rarityText;
    Platform::ComponentRef<Platform::TextLabel> chanceText;
    Platform::ComponentRef<ZazeZode::UI::UIButton> infoButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Without the config the row gets its chance alone, and without the disposables the info
    // button is not connected.
    void Init(const ZazeZode::Game::GenerateEquipmentInfo& info);
    // Does nothing when there is no screen system; the alert it opens is not awaited.
    void OnInfoClick();

    ZazeZode::Game::PeaceEquipmentRarityType RarityType() const { return rarityType_; }

private:
    std::shared_ptr<const ZazeZode::Game::PeaceEquipmentsConfig> peaceEquipmentsConfig_;
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screenSystem_;
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
    // Common until the first Init, so an earlier read of RarityType() does not describe real row
    // data.
    ZazeZode::Game::PeaceEquipmentRarityType rarityType_ =
        ZazeZode::Game::PeaceEquipmentRarityType::Common;
};

}  // namespace Tarnwell::Game::Battle
