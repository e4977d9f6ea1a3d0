/*
 * A card part that reads the level only in Init, so a piece that gains a level shows it after the
 * next Init.
 */
#pragma once

#include <string>

#include "game/ui/peace/PeaceEquipmentPart.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Peace {

// The piece's level, through a term counted by the level.
class LevelPart final : public PeaceEquipmentPart {
    BUNKER_TYPE("Tarnwell.Game.UI.Peace", LevelPart, "Tarnwell.Game")

public:
    Platform::ComponentRef<Platform::TextLabel> levelText;
    // The localization key of the term, filled from the layout's fields and looked up at each
    // Init.
    std::string levelKey;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Init(const Economy::PeaceEquipmentSaveData& saveData, Platform::CompositeDisposable& disp,
              int maxCount) override;
};

}  // namespace Tarnwell::Game::UI::Peace
