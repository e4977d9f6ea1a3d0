#pragma once

#include "game/ui/items/StatInfo.h"
#include "game/ui/items/StatItem.h"
#include "platform/async/Task.h"
#include "platform/canvas/SpriteRenderer.h"
#include "platform/canvas/WorldText.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Main {

// The bunker's label of what feeding the dragged item would give: a stat row on a canvas, or,
// on the board itself, an icon and a value drawn in the world.
class FeedLabelController : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Main", FeedLabelController, "Tarnwell.Game")

public:
    Platform::NodeRef container;
    Platform::ComponentRef<StatItem> statItem;
    // Used when there is no stat row.
    Platform::ComponentRef<Platform::SpriteRenderer> worldIcon;
    Platform::ComponentRef<Platform::WorldText> worldValue;

    void VisitFields(Platform::FieldVisitor& fields) override {
        fields("container", container)("statItem", statItem);
        fields("worldIcon", worldIcon)("worldValue", worldValue);
    }

    // Fills the row (without a title), then shows the label.
    Platform::Task<> Show(Factories::Stats::StatInfo stat);
    void Hide();
};

}  // namespace Tarnwell::Game::UI::Main
