#pragma once

#include <string>

#include "game/battle/views/BattleEffectItem.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ColorF.h"

namespace Tarnwell::Game::Battle {

// A change of health: the signed amount over the colour of a heal or of damage, fading as it
// rises.
class ChangeHealthItemController final : public BattleEffectItem {
    BUNKER_TYPE("Tarnwell.Game.Battle", ChangeHealthItemController, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<Platform::TextLabel> amountText;
    Platform::ComponentRef<Platform::CanvasImage> bg;
    Platform::ColorF damageColor = Platform::ColorF(0.85f, 0.25f, 0.22f, 1.0f);
    Platform::ColorF healColor = Platform::ColorF(0.3f, 0.75f, 0.35f, 1.0f);

    void VisitFields(Platform::FieldVisitor& fields) override;

    // The change as the alert writes it: rounded to the nearest whole number, halves to the
    // even neighbour, then in the shared short form ("-2", "0", "-1.5k").
    static std::string AmountText(float changeHealth);

protected:
    bool Reset(const EffectInfo* effectInfo) override;
    bool Animate(float elapsed) override;
};

}  // namespace Tarnwell::Game::Battle
