/*
 * Holds a label and a localization key, both bound by name through VisitFields; Init combines the
 * key with a tier number and writes the result to the label, if there is one.
 */
#pragma once

#include <string>

#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Stations {

// A quest tier's heading.
class TierTitleContainer final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Stations", TierTitleContainer, "Tarnwell.Game")

public:
    Platform::ComponentRef<Platform::TextLabel> titleText;
    std::string tierLocalizeKey;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Init(int tierNumber);
};

}  // namespace Tarnwell::Game::UI::Stations
