#pragma once

#include "game/ui/peace/PeaceEquipmentPart.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Peace {

// The mark of the piece that is in its slot; the list shows or hides it.
class UsePart final : public PeaceEquipmentPart {
    BUNKER_TYPE("Tarnwell.Game.UI.Peace", UsePart, "Tarnwell.Game")

public:
    void VisitFields(Platform::FieldVisitor& /*fields*/) override {}
    void Init(const Economy::PeaceEquipmentSaveData& /*saveData*/,
              Platform::CompositeDisposable& /*disp*/, int /*maxCount*/) override {}
    void SetActive(bool active);
};

}  // namespace Tarnwell::Game::UI::Peace
