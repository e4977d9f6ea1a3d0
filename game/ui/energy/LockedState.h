#pragma once

#include <string>

#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Energy {

// The closed look of a section: a text naming what opens it.
class LockedState : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Energy", LockedState, "Tarnwell.Game")

public:
    Platform::ComponentRef<Platform::TextLabel> lockedText;
    // Takes one parameter: the name of what opens the section.
    std::string lockedLocalizeKey;

    void VisitFields(Platform::FieldVisitor& fields) override;

    void Init(const std::string& openerName);
};

}  // namespace Tarnwell::Game::UI::Energy
