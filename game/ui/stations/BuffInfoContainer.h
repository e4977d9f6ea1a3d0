#pragma once

#include <string>

#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Stations {

// An upgrade's buff now and at its next grade; an empty text hides its line.
class BuffInfoContainer final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Stations", BuffInfoContainer, "Tarnwell.Game")

public:
    Platform::ComponentRef<Platform::TextLabel> currentBuffText;
    Platform::NodeRef nextBuffContainer;
    Platform::ComponentRef<Platform::TextLabel> nextBuffText;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void UpdateView(const std::string& current, const std::string& next);
};

}  // namespace Tarnwell::Game::UI::Stations
