#pragma once
// The flight of a new item view into its slot: from the slot it came from along two straight
// segments through a point one world unit beside the middle of its way (to the left or the
// right by chance), over `duration` seconds; it lands, squashes briefly, and the slot takes
// it. An item without a source slot is placed at once. The slot refuses drops meanwhile.

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/types/TypeName.h"

namespace Platform {
class TweenManager;
}

namespace Tarnwell::Game::Board {

class BaseItemController;
class BaseSlotController;

class ItemSpawnController final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.Board", ItemSpawnController, "Tarnwell.Runtime")

public:
    static constexpr float SquashScale = 0.8f;
    static constexpr double SquashStep = 0.05;

    float duration = 0.0f;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void SpawnItem(BaseItemController& item, BaseSlotController& target,
                   BaseSlotController* source);

    // The point the flight passes: the middle of the way, moved by height along its unit
    // perpendicular (the middle itself when start and end meet).
    static Platform::Vector3 ControlPoint(Platform::Vector3 start, Platform::Vector3 end,
                                          float height);

private:
    std::shared_ptr<Platform::TweenManager> tweens_;
};

}  // namespace Tarnwell::Game::Board
