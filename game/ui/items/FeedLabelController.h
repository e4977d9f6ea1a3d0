#pragma once

#include "game/ui/items/StatInfo.h"
#include "game/ui/items/StatItem.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Main {

// The bunker's label of what feeding the dragged item would give.
class FeedLabelController : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Main", FeedLabelController, "Tarnwell.Game")

public:
    Platform::NodeRef container;
    Platform::ComponentRef<StatItem> statItem;

    void VisitFields(Platform::FieldVisitor& fields) override {
        fields("container", container)("statItem", statItem);
    }

    // Fills the row (without a title), then shows the label.
    Platform::Task<> Show(Factories::Stats::StatInfo stat);
    void Hide();
};

}  // namespace Tarnwell::Game::UI::Main
