#pragma once

#include <string>

#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI {

// The look of an energy not open yet: which item opens it.
class LockedState final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI", LockedState, "Tarnwell.Game")

public:
    Platform::ComponentRef<Platform::TextLabel> unlockText;
    std::string unlockKey;

    void VisitFields(Platform::FieldVisitor& fields) override;
    // itemName: the opening item's name, already in the player's language.
    void Init(const std::string& itemName);
};

}  // namespace Tarnwell::Game::UI
