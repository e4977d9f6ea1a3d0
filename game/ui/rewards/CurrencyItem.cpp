/*
 * Shows one currency's icon and amount and keeps the amount current through the manager's change
 * event. Inject must precede Init, because the currency manager is required and used without a
 * check. The subscription lives in the screen's disposables, and a pulse can be played at any time
 * on top of this.
 */
#include "game/ui/rewards/CurrencyItem.h"

#include "common/format/AmountUtils.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenTarget.h"

namespace Tarnwell::Game::UI {

void CurrencyItem::VisitFields(Platform::FieldVisitor& fields) {
    fields("currencyKey", currencyKey)("icon", icon)("amount", amount);
}

void CurrencyItem::Inject(Platform::IObjectResolver& resolver) {
    currencyManager_ = resolver.Resolve<ZazeZode::Core::ICurrencyManager>();
    currencyConfig_ = resolver.ResolveOptional<ZazeZode::Modules::Currency::CurrencyConfig>();
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
}

void CurrencyItem::Awake() {
    if (ZazeZode::UI::AddressableImage* image = icon.Get()) {
        // Without an icon the scale stays at its default of 1 on each axis.
        originalScale_ = image->GetTransform().LocalScale();
    }
}

void CurrencyItem::Init() {
    const auto* row = currencyConfig_ ? currencyConfig_->Find(currencyKey.ToString()) : nullptr;
    const auto* description =
        row ? row->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
    // Without a config, a row for the key or a description on it, the icon keeps whatever the
    // layout gave it.
    if (ZazeZode::UI::AddressableImage* image = icon.Get(); image && description) {
        Platform::Forget(image->Init(description->Icon));
    }
    // Comes before the check below, so the amount is shown even when there are no screen
    // disposables; it then just does not follow changes.
    UpdateView();
    if (!screenDisposables_) return;
    // The subscription belongs to the screen's disposables and can outlast this counter, so the
    // handler tests the weak reference before it touches any member.
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    screenDisposables_->Disp().Add(currencyManager_->OnChanged().Subscribe(
        [this, weak](const ZazeZode::Core::CurrencyKey& key) {
            if (!weak.expired() && key == currencyKey) UpdateView();
        }));
}

void CurrencyItem::UpdateView() {
    if (Platform::TextLabel* label = amount.Get()) {
        label->SetText(ZazeZode::Common::AmountUtils::ToPrettyString(
            currencyManager_->GetAmount(currencyKey)));
    }
}

Platform::Task<> CurrencyItem::PulsationAnim() {
    if (!tweens_) co_return;
    // Keeps the counter alive until the pulse has ended.
    std::shared_ptr<Platform::Component> keep = shared_from_this();
    Platform::Transform& transform = GetTransform();
    // Ends a pulse still running on this transform, so that two tweens do not write its scale at
    // once.
    tweens_->Kill(Platform::TweenTarget::Of(transform));
    transform.SetLocalScale(originalScale_);
    std::shared_ptr<Platform::Tween> punch =
        tweens_->PunchScale(transform, {0.2F, 0.2F, 0.2F}, 1.0, 10, 1.0F);
    Platform::Task<bool> end = punch->AwaitEnd();
    co_await std::move(end);
}

}  // namespace Tarnwell::Game::UI
