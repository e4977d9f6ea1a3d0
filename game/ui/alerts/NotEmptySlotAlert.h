#pragma once

#include <memory>

#include "core/contracts/screens/IScreenBehavior.h"
#include "game/board/model/slots/SlotsManager.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/tween/Tween.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"

namespace Platform {
class TweenManager;
}

namespace Tarnwell::Game::UI::Alerts {

// The full-board warning: whenever something cannot be placed for want of an empty slot, the
// message fades in, stays a moment and fades out. It listens while its screen is shown. Each
// signal runs on its own; a later one restarts the fade-in from where the opacity stands.
class NotEmptySlotAlert : public Platform::Component, public ZazeZode::Core::IScreenBehavior {
    BUNKER_TYPE("Tarnwell.Game.UI.Alerts", NotEmptySlotAlert, "Tarnwell.Game")

public:
    Platform::ComponentRef<Platform::CanvasGroup> alert;
    float openDuration = 0.2F;
    float showDuration = 0.8F;
    float closeDuration = 1.0F;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init() override;
    Platform::Task<> Show();

protected:
    void Awake() override;

private:
    Platform::Task<> Fade(float alpha, float duration);

    std::shared_ptr<Board::SlotsManager> slotsManager_;
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
    std::shared_ptr<Platform::TweenManager> tweens_;
    std::shared_ptr<Platform::Tween> tween_;
    // Without a screen's subscriptions (outside a screen) it keeps its own.
    Platform::CompositeDisposable ownSubscriptions_;
};

}  // namespace Tarnwell::Game::UI::Alerts
