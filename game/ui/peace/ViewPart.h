#pragma once

#include <memory>

#include "game/data/equipment/PeaceEquipmentsConfig.h"
#include "game/economy/peace/PeaceEquipmentsManager.h"
#include "game/ui/peace/PeaceEquipmentPart.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/AddressableImage.h"

namespace Tarnwell::Game::UI::Peace {

// The piece's picture on the colours of its rarity.
class ViewPart final : public PeaceEquipmentPart {
    BUNKER_TYPE("Tarnwell.Game.UI.Peace", ViewPart, "Tarnwell.Game")

public:
    Platform::ComponentRef<ZazeZode::UI::AddressableImage> icon;
    Platform::ComponentRef<Platform::CanvasImage> border;
    Platform::ComponentRef<Platform::CanvasImage> background;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    // A kind the config lacks leaves the picture and colours as they were.
    void Init(const Economy::PeaceEquipmentSaveData& saveData, Platform::CompositeDisposable& disp,
              int maxCount) override;

private:
    std::shared_ptr<Economy::PeaceEquipmentsManager> manager_;
    std::shared_ptr<ZazeZode::Game::PeaceEquipmentsConfig> config_;
};

}  // namespace Tarnwell::Game::UI::Peace
