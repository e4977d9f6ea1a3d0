/*
 * Keeps three flags, canPay_, isAdsAvailable_ and isFreeAds_, and derives from them both what the
 * button shows and what a press does. Ticket and ad events refresh them through UpdatePrice and
 * UpdateRewardedAdsView, while Update runs the clock that turns the button free. A press goes
 * through OnClickButton, which tries the ticket first and ShowAds second. Inject has to come
 * before Init and Initialize, as both use the managers it resolves.
 */
#include "game/ui/ads/AdsButton.h"

#include <utility>

#include "game/data/keys/CurrencyKeys.h"
#include "game/data/rewards/Currency.h"
#include "platform/async/Delay.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenTarget.h"

namespace Tarnwell::Game::UI {

AdsButton::AdsButton()
    : price_(
          std::make_shared<ZazeZode::Game::Currency>(ZazeZode::Game::CurrencyKeys::AdsSkip, 1.0)) {}

void AdsButton::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("button", button);
    fields("mainText", mainText)("bgImages", bgImages)("priceController", priceController);
    fields("adsIcon", adsIcon)("availableColor", availableColor);
    fields("notAvailableColor", notAvailableColor)("freeState", freeState);
    fields("loadTransform", loadTransform)("adsNotAvailableInfo", adsNotAvailableInfo);
}

void AdsButton::Inject(Platform::IObjectResolver& resolver) {
    adsManager_ = resolver.Resolve<ZazeZode::Core::IAdsManager>();
    // Held weakly, so the button does not keep its resolver alive; UpdatePrice locks it for each
    // use.
    resolver_ = resolver.weak_from_this();
    currencyManager_ = resolver.Resolve<ZazeZode::Core::ICurrencyManager>();
    pricesManager_ = resolver.Resolve<ZazeZode::Adapters::Modules::Economy::IPricesManager>();
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
}

void AdsButton::Awake() {
    if (ZazeZode::UI::UIButton* pressable = button.Get()) {
        std::weak_ptr<Platform::Component> weak = weak_from_this();
        clickSubscription_ = pressable->OnClick().Subscribe([this, weak] {
            // The weak reference is tested before any member is touched, so a click that comes
            // after the component is freed does nothing.
            if (!weak.expired()) Platform::Forget(OnClickButton());
        });
    }
}

void AdsButton::OnDestroy() {
    clickSubscription_.Dispose();
    StopSpinner();
}

void AdsButton::SetShown(const Platform::NodeRef& node, bool shown) {
    if (Platform::Node* found = node.Get()) found->SetActive(shown);
}

Platform::Task<> AdsButton::Init() {
    adsLoadInfoTime_ = 0.0F;
    notAvailableTime_ = 0.0F;
    SetShown(adsNotAvailableInfo, false);
    isFreeAds_ = false;
    if (screenDisposables_) {
        std::weak_ptr<Platform::Component> weak = weak_from_this();
        screenDisposables_->Disp().Add(
            adsManager_->IsRewardedAdsAvailable().Subscribe([this, weak](bool) {
                if (!weak.expired()) UpdateRewardedAdsView();
            }));
        screenDisposables_->Disp().Add(currencyManager_->OnChanged().Subscribe(
            [this, weak](const ZazeZode::Core::CurrencyKey& key) {
                if (!weak.expired() && key == ZazeZode::Game::CurrencyKeys::AdsSkip) UpdatePrice();
            }));
    } else {
        UpdateRewardedAdsView();
    }
    co_return;
}

void AdsButton::Tint(Platform::ColorF color) {
    for (const auto& image : bgImages) {
        if (Platform::CanvasImage* found = image.Get()) found->SetColor(color);
    }
}

void AdsButton::Initialize(std::string source, std::string text, float initializeDelay) {
    Tint(notAvailableColor);
    UpdatePrice();
    source_ = std::move(source);
    if (!text.empty()) {
        if (Platform::TextLabel* caption = mainText.Get()) caption->SetText(std::move(text));
    }
    Platform::Forget(RunInitialize(initializeDelay));
}

Platform::Task<> AdsButton::RunInitialize(float initializeDelay) {
    std::shared_ptr<Platform::Component> keep = shared_from_this();
    // If Initialize is called twice in a row, the runs are 1 and 2. When the first delay ends, 1
    // no longer equals initializeRun_ and that run leaves without arming.
    const int run = ++initializeRun_;
    Platform::Task<bool> wait = Platform::Delay(initializeDelay, Platform::TimeKind::Scaled);
    co_await std::move(wait);
    if (IsDestroyed() || run != initializeRun_) co_return;
    initialized_ = true;
    Tint(availableColor);
}

void AdsButton::UpdatePrice() {
    // Set before UpdateRewardedAdsView runs below, because the icon and the spinner depend on it.
    canPay_ = pricesManager_->CheckCanPayPrice(price_);
    SetShown(adsIcon, !canPay_);
    if (PriceController* view = priceController.Get()) {
        view->GetNode().SetActive(canPay_);
        if (canPay_) {
            if (std::shared_ptr<Platform::IObjectResolver> resolver = resolver_.lock()) {
                Platform::Forget(view->Init(price_, *resolver));
            }
        }
    }
    UpdateRewardedAdsView();
}

void AdsButton::StopSpinner() {
    if (loadTween_) loadTween_->Kill();
    loadTween_.reset();
}

void AdsButton::UpdateRewardedAdsView() {
    // Each refresh starts from no tween; otherwise repeated refreshes would stack endless
    // rotations on one transform.
    StopSpinner();
    isAdsAvailable_ = adsManager_->IsRewardedAdsAvailable().Value();
    // A ready ad ends the free state and restarts the wait from zero.
    if (isAdsAvailable_) {
        notAvailableTime_ = 0.0F;
        isFreeAds_ = false;
    }
    SetShown(adsIcon, isAdsAvailable_ && !canPay_);
    const bool waiting = !isAdsAvailable_ && !canPay_;
    SetShown(loadTransform, waiting && !isFreeAds_);
    SetShown(freeState, isFreeAds_);
    if (isFreeAds_ || !waiting || !tweens_) return;
    if (Platform::Node* spinner = loadTransform.Get()) {
        Platform::Transform& transform = spinner->GetTransform();
        // One relative turn per second, repeated without end; linear easing keeps the speed even
        // where two turns meet.
        loadTween_ =
            tweens_->LocalRotateTo(transform, -360.0F, 1.0, Platform::RotateMode::FastBeyond360);
        loadTween_->SetRelative().SetEase(Platform::Ease::Linear).SetLoops(-1);
    }
}

void AdsButton::Update(const Platform::FrameTime& time) {
    const auto unscaled = static_cast<float>(time.unscaledDeltaTime);
    // Only time with no ticket and no ad counts. A ticket pauses the clock without resetting it: 6
    // seconds of waiting before the ticket and 4 after it is spent make the 10.
    if (!isAdsAvailable_ && !canPay_ && !isFreeAds_) {
        notAvailableTime_ += unscaled;
        if (notAvailableTime_ >= timeForFree) {
            isFreeAds_ = true;
            SetShown(adsNotAvailableInfo, false);
            UpdateRewardedAdsView();
        }
    }
    if (Platform::Node* info = adsNotAvailableInfo.Get(); info && info->ActiveSelf()) {
        adsLoadInfoTime_ += unscaled;
        if (adsLoadInfoTime_ >= timeShowInfo) info->SetActive(false);
    }
}

Platform::Task<> AdsButton::OnClickButton() {
    if (!initialized_ || busy_) co_return;
    // With nothing to offer, the press only shows the notice and restarts its 2 seconds; onClick_
    // stays silent.
    if (!canPay_ && !isAdsAvailable_ && !isFreeAds_) {
        SetShown(adsNotAvailableInfo, true);
        adsLoadInfoTime_ = 0.0F;
        co_return;
    }
    // Keeps the object's memory valid across the awaits; IsDestroyed then tells whether the
    // component is still in use.
    std::shared_ptr<Platform::Component> keep = shared_from_this();
    busy_ = true;
    onClick_.OnNext();
    Platform::Task<bool> pay = pricesManager_->PayPrice(price_, source_);
    const bool paid = co_await std::move(pay);
    if (IsDestroyed()) co_return;
    if (paid) {
        // Cleared before subscribers are told, so a press made from their handler is not ignored.
        busy_ = false;
        onSuccess_.OnNext();
        co_return;
    }
    Platform::Task<Result> show = ShowAds();
    const Result result = co_await std::move(show);
    busy_ = false;
    if (!IsDestroyed() && result.Success()) onSuccess_.OnNext();
}

Platform::Task<AdsButton::Result> AdsButton::ShowAds() {
    // The free state yields a default result without asking the ads manager.
    if (isFreeAds_) co_return Result();
    // Asked afresh, since availability may have changed while the payment was awaited.
    if (adsManager_->IsRewardedAdsAvailable().Value()) {
        Platform::Task<ZazeZode::Common::Utils::AsyncResult<ZazeZode::Core::AdsResult>> show =
            adsManager_->ShowRewardedAd(source_);
        const auto shown = co_await std::move(show);
        co_return static_cast<Result>(shown);
    }
    co_return Result(-1, NotAvailableMessage);
}

}  // namespace Tarnwell::Game::UI
