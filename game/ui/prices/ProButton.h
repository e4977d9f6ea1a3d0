/*
 * Declares the subscription button, whose look follows a shared SubscriptionState and whose
 * presses either scroll the store or take the chest through SubscriptionManager. The button keeps
 * no state of its own about the subscription, so the view has to be refreshed when that shared
 * state changes.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/economy/subscription/SubscriptionManager.h"
#include "game/economy/subscription/SubscriptionState.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ColorF.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI {

// The store's subscription-chest button: an offer to subscribe, the period's chest to take,
// or the time left until the next one.
class ProButton : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI", ProButton, "Tarnwell")

public:
    Platform::ComponentRef<ZazeZode::UI::UIButton> button;
    Platform::ComponentRef<Platform::TextLabel> text;
    // Both keys are localized each time the view is updated; the text for the third state comes
    // from the timer and has no key.
    std::string proLocalizeKey;
    std::string takeLocalizeKey;
    // All of these get the same tint, and unset references are skipped.
    std::vector<Platform::ComponentRef<Platform::CanvasImage>> bgImages;
    Platform::ColorF activeColor{1.0F, 1.0F, 1.0F, 1.0F};
    // Used once the chest has been received, whereas both the offer and the waiting chest use
    // activeColor.
    Platform::ColorF inactiveColor{0.5F, 0.5F, 0.5F, 1.0F};

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Call after Inject, since it reads the subscription state at once.
    Platform::Task<> Init();
    void UpdateView();
    virtual void OnClickButton();

    // After a subscriber took the period's chest through this button.
    Platform::Observable<void> OnSuccessClick() const { return onSuccessClick_.AsObservable(); }

protected:
    void Awake() override;
    void Update(const Platform::FrameTime& time) override;
    void OnDestroy() override { clickSubscription_.Dispose(); }

private:
    void Tint(Platform::ColorF color);

    std::shared_ptr<Economy::SubscriptionManager> subscriptionManager_;
    std::shared_ptr<Economy::SubscriptionState> subscriptionState_;
    // May be null, in which case Init draws the view but does not follow activations.
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
    Platform::Subject<void> onSuccessClick_;
    Platform::Disposable clickSubscription_;
};

}  // namespace Tarnwell::Game::UI
