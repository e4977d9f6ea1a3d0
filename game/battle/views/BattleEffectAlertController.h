#pragma once
// The floating alerts of one combat effect over the units. Each kind is a component of the
// battle scene, registered in its scope and injected into the systems that show it. This base
// shows nothing yet: the pooled alert views take its place with the battle's views.

#include <memory>

#include "game/battle/views/EffectInfo.h"
#include "platform/engine/Component.h"

namespace Platform {
class Transform;
}

namespace Tarnwell::Game::Battle {

class BattleEffectAlertController : public Platform::Component {
public:
    // One alert of this kind for a unit; unitParent is the unit's health bar (may be null).
    virtual void ShowAlert(std::shared_ptr<const EffectInfo> effectInfo,
                           Platform::Transform* unitParent);
};

}  // namespace Tarnwell::Game::Battle
