#pragma once
// The floating alerts of one combat effect over the units. Each kind is a component of the
// battle scene, registered in its scope and injected into the systems that show it. Its
// alert views are copies of its template kept under its parent and reused: an alert is taken,
// placed at the unit's anchor and started; once its animation has ended it goes back on the
// controller's next frame, and the end of a battle takes every alert back at once. After the
// first alerts of a battle have made their views, showing one makes nothing.

#include <cstddef>
#include <memory>
#include <vector>

#include "game/battle/views/BattleEffectItem.h"
#include "game/battle/views/EffectInfo.h"
#include "platform/canvas/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/reactive/Disposable.h"

namespace Platform {
class Transform;
}

namespace Tarnwell::Game::Battle {

class BattleController;

class BattleEffectAlertController : public Platform::Component {
public:
    Platform::ComponentRef<BattleEffectItem> alertTemplate;
    Platform::NodeRef parent;
    // The camera the units are seen through, when the alerts stand on a canvas over them.
    Platform::ComponentRef<Platform::Camera> worldCamera;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // One alert of this kind for a unit; unitParent is the unit's health bar (may be null).
    // The payload is read while the alert starts and not kept.
    virtual void ShowAlert(const EffectInfo* effectInfo, Platform::Transform* unitParent);
    // Places a new alert before it starts: at the unit's anchor.
    virtual void SetStartPosition(BattleEffectItem& item, Platform::Transform* unitParent);
    // Takes every alert back, running or not.
    void ReleaseAll();
    // Makes views until `count` wait unused, so the first alerts of a battle make none.
    void Warm(std::size_t count);
    // The frame's walk: alerts whose animation has ended go back.
    void ReturnEnded();

    const std::vector<BattleEffectItem*>& AlertsInProcess() const { return inProcess_; }
    std::size_t FreeCount() const { return free_.size(); }

protected:
    void Start() override;
    void Update(const Platform::FrameTime& time) override;
    void OnDestroy() override;

    // Where an anchor stands in the alerts' space.
    Platform::Vector3 AnchorPosition(const Platform::Transform& anchor) const;

private:
    BattleEffectItem* Take();
    void Return(BattleEffectItem& item);

    Platform::IObjectResolver* resolver_ = nullptr;
    // Weak: the battle's systems hold the alerts.
    std::weak_ptr<BattleController> battleController_;
    Platform::Disposable battleEnd_;
    std::vector<BattleEffectItem*> free_;
    std::vector<BattleEffectItem*> inProcess_;
    bool templateInjected_ = false;
};

}  // namespace Tarnwell::Game::Battle
