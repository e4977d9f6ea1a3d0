/*
 * Drives a button with three states read from SubscriptionState: no subscription, a chest to take,
 * and a chest already received. Inject supplies the state and Awake connects the press, while Init
 * draws the first view and redraws when a subscription is activated. UpdateView picks colour and
 * text for the first two states, and Update writes the remaining time each frame in the third.
 */
#include "game/ui/prices/ProButton.h"

#include "common/format/DateUtils.h"
#include "game/ui/prices/IProSectionScroller.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

using ZazeZode::Modules::Localization::LocalizationUtils;

void ProButton::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("button", button);
    fields("text", text)("proLocalizeKey", proLocalizeKey)("takeLocalizeKey", takeLocalizeKey);
    fields("bgImages", bgImages)("activeColor", activeColor)("inactiveColor", inactiveColor);
}

void ProButton::Inject(Platform::IObjectResolver& resolver) {
    subscriptionManager_ = resolver.Resolve<Economy::SubscriptionManager>();
    subscriptionState_ = resolver.Resolve<Economy::SubscriptionState>();
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
}

void ProButton::Awake() {
    if (ZazeZode::UI::UIButton* pressable = button.Get()) {
        std::weak_ptr<Platform::Component> weak = weak_from_this();
        clickSubscription_ = pressable->OnClick().Subscribe([this, weak] {
            if (!weak.expired()) OnClickButton();
        });
    }
}

Platform::Task<> ProButton::Init() {
    if (screenDisposables_) {
        std::weak_ptr<Platform::Component> weak = weak_from_this();
        // The screen owns this subscription and may outlive the button, so the weak pointer is
        // tested before this is used.
        screenDisposables_->Disp().Add(
            subscriptionManager_->OnSubscriptionActivated().Subscribe([this, weak] {
                if (!weak.expired()) UpdateView();
            }));
    }
    UpdateView();
    // Nothing is awaited, so the view is already drawn when the task completes.
    co_return;
}

void ProButton::Tint(Platform::ColorF color) {
    for (const auto& image : bgImages) {
        if (Platform::CanvasImage* found = image.Get()) found->SetColor(color);
    }
}

void ProButton::UpdateView() {
    Platform::TextLabel* label = text.Get();
    if (!subscriptionState_->IsHaveSubscription()) {
        Tint(activeColor);
        if (label) label->SetText(LocalizationUtils::Localize(proLocalizeKey));
    } else if (!subscriptionState_->ProChestReceived()) {
        Tint(activeColor);
        if (label) label->SetText(LocalizationUtils::Localize(takeLocalizeKey));
    } else {
        // The label is left alone here because Update overwrites it with the timer on the next
        // frame.
        Tint(inactiveColor);
    }
}

void ProButton::Update(const Platform::FrameTime& /*time*/) {
    // The null test covers frames that run before Inject; the other two leave the label to
    // UpdateView in the first two states.
    if (!subscriptionState_ || !subscriptionState_->IsHaveSubscription() ||
        !subscriptionState_->ProChestReceived()) {
        return;
    }
    if (Platform::TextLabel* label = text.Get()) {
        label->SetText(ZazeZode::Common::DateUtils::BuildHHMMSS(
            static_cast<float>(subscriptionState_->Timer())));
    }
}

void ProButton::OnClickButton() {
    if (!subscriptionState_->IsHaveSubscription()) {
        // The store on screen shows where the subscription is sold.
        IProSectionScroller* store = GetComponentInParent<IProSectionScroller>();
        // The parents are searched first, and the whole scene only if none of them is a store.
        // With no store found the press does nothing.
        if (store == nullptr && GetNode().GetScene() != nullptr) {
            store = GetNode().GetScene()->FindFirstOfType<IProSectionScroller>();
        }
        if (store != nullptr) store->ScrollToPro(1.0F);
        return;
    }
    // While the timer runs a press has no effect, so one chest is not asked for twice.
    if (subscriptionState_->ProChestReceived()) return;
    subscriptionManager_->TakeProChest();
    // Redrawn before the event is published, so listeners find the button already showing the
    // state after the chest was taken.
    UpdateView();
    onSuccessClick_.OnNext();
}

}  // namespace Tarnwell::Game::UI
