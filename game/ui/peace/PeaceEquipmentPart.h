#pragma once

#include <memory>

#include "game/economy/peace/PeaceEquipmentSaveData.h"
#include "platform/engine/Component.h"
#include "platform/reactive/CompositeDisposable.h"

namespace Tarnwell::Game::UI::Peace {

// One part of a bunker-equipment card, filled from the piece each time the card is. What it
// listens to goes into the card's disposables.
class PeaceEquipmentPart : public Platform::Component {
public:
    // A maxCount of -1 stands for the piece's own count.
    virtual void Init(const Economy::PeaceEquipmentSaveData& saveData,
                      Platform::CompositeDisposable& disp, int maxCount) = 0;
};

}  // namespace Tarnwell::Game::UI::Peace
