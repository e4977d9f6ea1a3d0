#pragma once

#include <memory>

#include "game/battle/model/equipments/EquipmentsManager.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ColorF.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Equipments {

// The badge of the gear-score difference between a new item and the one it would replace:
// the lower colour when the new one scores less, else the bigger one (equal counts as bigger).
class ChangeScoreController final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Equipments", ChangeScoreController, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<Platform::CanvasImage> bg;
    Platform::ColorF biggerColor;
    Platform::ColorF lowerColor;
    Platform::ComponentRef<Platform::TextLabel> deltaValueText;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void Init(const Managers::Battle::EquipmentSaveData& current,
              const Managers::Battle::EquipmentSaveData& next);

private:
    std::shared_ptr<Managers::Battle::EquipmentsManager> equipments_;
};

}  // namespace Tarnwell::Game::UI::Equipments
