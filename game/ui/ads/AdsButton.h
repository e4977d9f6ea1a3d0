#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/utils/AsyncResult.h"
#include "core/contracts/ads/IAdsManager.h"
#include "core/contracts/currency/ICurrencyManager.h"
#include "core/contracts/economy/IPrice.h"
#include "core/contracts/economy/IPricesManager.h"
#include "core/contracts/screens/IScreenBehavior.h"
#include "game/ui/prices/PriceController.h"
#include "platform/async/Task.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ColorF.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Subject.h"
#include "platform/tween/TweenManager.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI {

// The one way to pay for something with a rewarded ad. A press spends one ad-skip ticket when
// it can; otherwise it shows a rewarded ad. With no ticket and no ad ready for 10 seconds the
// button turns free and grants without an ad until an ad is ready again. Any ad result without
// an error counts, a skipped ad included. The host screen grants on OnSuccess.
class AdsButton : public Platform::Component, public ZazeZode::Core::IScreenBehavior {
    BUNKER_TYPE("Tarnwell.Game.UI", AdsButton, "Tarnwell")

public:
    using Result = ZazeZode::Common::Utils::AsyncResult<>;

    static constexpr float timeForFree = 10.0F;
    static constexpr float timeShowInfo = 2.0F;
    static constexpr const char* NotAvailableMessage = "Rewarded ads is not available";

    Platform::ComponentRef<ZazeZode::UI::UIButton> button;
    Platform::ComponentRef<Platform::TextLabel> mainText;
    std::vector<Platform::ComponentRef<Platform::CanvasImage>> bgImages;
    Platform::ComponentRef<PriceController> priceController;
    Platform::NodeRef adsIcon;
    Platform::ColorF availableColor{1.0F, 1.0F, 1.0F, 1.0F};
    Platform::ColorF notAvailableColor{0.5F, 0.5F, 0.5F, 1.0F};
    Platform::NodeRef freeState;
    Platform::NodeRef loadTransform;
    Platform::NodeRef adsNotAvailableInfo;

    AdsButton();

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init() override;
    // Arms the button for one use site: presses count once the delay (scaled time) is over.
    // Runs on by itself; a non-empty mainText replaces the caption.
    virtual void Initialize(std::string source, std::string mainText, float initializeDelay);
    void Deactivate() { initialized_ = false; }

    Platform::Observable<void> OnSuccess() const { return onSuccess_.AsObservable(); }
    Platform::Observable<void> OnClick() const { return onClick_.AsObservable(); }

    bool IsInitialized() const { return initialized_; }
    bool IsFreeAds() const { return isFreeAds_; }
    bool CanPay() const { return canPay_; }

protected:
    void Awake() override;
    void Update(const Platform::FrameTime& time) override;
    void OnDestroy() override;

    virtual Platform::Task<> OnClickButton();
    virtual Platform::Task<Result> ShowAds();
    void UpdatePrice();

    const std::string& Source() const { return source_; }

private:
    Platform::Task<> RunInitialize(float initializeDelay);
    void UpdateRewardedAdsView();
    void Tint(Platform::ColorF color);
    void StopSpinner();
    static void SetShown(const Platform::NodeRef& node, bool shown);

    std::shared_ptr<ZazeZode::Core::IAdsManager> adsManager_;
    std::weak_ptr<Platform::IObjectResolver> resolver_;
    std::shared_ptr<ZazeZode::Core::ICurrencyManager> currencyManager_;
    std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IPricesManager> pricesManager_;
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
    std::shared_ptr<Platform::TweenManager> tweens_;
    Platform::Subject<void> onSuccess_;
    Platform::Subject<void> onClick_;
    Platform::Disposable clickSubscription_;
    std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IPrice> price_;
    bool initialized_ = false;
    bool canPay_ = false;
    bool isAdsAvailable_ = false;
    bool isFreeAds_ = false;
    float notAvailableTime_ = 0.0F;
    float adsLoadInfoTime_ = 0.0F;
    std::string source_;
    std::shared_ptr<Platform::Tween> loadTween_;
    // Counts Initialize calls, so an older call's delay does not arm the button.
    int initializeRun_ = 0;
    // A press waiting for its ticket or ad; further presses are ignored until it ends.
    bool busy_ = false;
};

}  // namespace Tarnwell::Game::UI
