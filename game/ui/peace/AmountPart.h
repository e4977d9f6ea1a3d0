/*
 * A card part whose Init picks the number and hands it to SetAmount, which can also be called
 * alone to change the text later.
 */
#pragma once

#include "game/ui/peace/PeaceEquipmentPart.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Peace {

// How many pieces the card stands for: "x3".
class AmountPart final : public PeaceEquipmentPart {
    BUNKER_TYPE("Tarnwell.Game.UI.Peace", AmountPart, "Tarnwell.Game")

public:
    Platform::ComponentRef<Platform::TextLabel> amountText;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Init(const Economy::PeaceEquipmentSaveData& saveData, Platform::CompositeDisposable& disp,
              int maxCount) override;
    // Changes the label only; the saved record keeps its count.
    void SetAmount(int amount);
};

}  // namespace Tarnwell::Game::UI::Peace
