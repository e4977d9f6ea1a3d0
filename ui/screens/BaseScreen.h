#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/contracts/screens/IBaseScreen.h"
#include "core/contracts/screens/IScreenBehavior.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "platform/async/Task.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/tween/TweenManager.h"
#include "ui/screens/IViewAnimator.h"
#include "ui/screens/ScreenDisposables.h"
#include "ui/screens/ScreenElement.h"

namespace ZazeZode::UI {

class ScreenLifetimeScope;

// The root component of every screen's view. The screen system creates the view once,
// injects it (from the screen's own scope when the view has a ScreenLifetimeScope), then
// calls OnAfterInstantiate; per show InjectParams, Prepare and Show; per hide Hide. Without an
// animator the view fades its canvas group over 0.1 s.
class BaseScreen : public Platform::Component, public Core::IBaseScreen {
public:
    static constexpr std::string_view ShowAnimationName = "Show";
    static constexpr std::string_view ShowFastTriggerName = "ShowFast";
    static constexpr std::string_view HideAnimationName = "Hide";
    static constexpr std::string_view AnimationSpeedFormat = "{0}Speed";
    static constexpr double FadeDuration = 0.1;

    BaseScreen() = default;

    // --- what the screen system reads ----------------------------------------------------------
    Core::ScreenKey ScreenKey() const override;
    Core::OrderKey OrderKey() const override;
    bool IsShowed() const override { return isShowed_; }
    Platform::Node& View() const { return GetNode(); }
    Platform::Transform& ViewTransform() const { return GetTransform(); }
    virtual float AnimationSpeed() const { return 4.0F; }

    // Resolves the screen system and the tweens; derived screens resolve theirs after it.
    void Inject(Platform::IObjectResolver& resolver) override;
    // Injects the view's components, from the screen's scope when it has one; the screen
    // system calls it before OnAfterInstantiate, orderCanvas being the view's future parent.
    void InjectView(Platform::IObjectResolver& parent, Platform::Node* orderCanvas);

    virtual void OnAfterInstantiate(std::shared_ptr<const ScreenElement> element);
    void InjectParams(std::shared_ptr<const Core::IScreenParams> /*params*/) override {}
    Platform::Task<> Prepare() override;
    Platform::Task<> Show(bool fast) override;
    Platform::Task<> Hide(bool fast) override;
    Platform::Task<> OnFocusLost() override { co_return; }
    Platform::Task<> OnFocused() override { co_return; }
    // Starts closing this screen; true: the press is handled.
    virtual bool OnBackPress();

    Platform::Task<> ShowAnimation(std::string animation, float speed = 1.0F);
    // Closes this screen through the screen system, whichever screen is current.
    Platform::Task<> CloseCurrentScreen(bool fast = false);

    // --- the view's parts -----------------------------------------------------------------------
    // Looked up at first use; a view without a canvas group gets one.
    Platform::CanvasGroup& CanvasGroup();
    Platform::Canvas* Canvas();
    ScreenLifetimeScope* LifetimeScope();
    const std::shared_ptr<const ScreenElement>& ScreenConfig() const { return screenConfig_; }
    ScreenDisposables& Disposables() const { return *disposables_; }
    const std::shared_ptr<ScreenDisposables>& DisposablesPtr() const { return disposables_; }
    Platform::CompositeDisposable& Disp() const { return disposables_->Disp(); }
    Platform::CompositeDisposable& PostDisp() const { return disposables_->PostDisp(); }
    bool Disposed() const { return disposed_; }

    // A behaviour that is not a component of the view; it runs on every show like the
    // collected ones.
    void AddScreenBehavior(std::shared_ptr<Core::IScreenBehavior> behavior);

    std::shared_ptr<BaseScreen> SharedScreen();

protected:
    void OnDestroy() override;
    void SetIsShowed(bool value) { isShowed_ = value; }
    // Null when the container has none.
    Platform::TweenManager* Tweens() const { return tweens_.get(); }
    std::shared_ptr<Core::IScreenSystem> GetScreenSystem() const { return screenSystem_.lock(); }

private:
    std::vector<Core::IScreenBehavior*> RunnableBehaviors() const;
    Platform::Task<> Fade(float alpha);

    // The system keeps its screens; a screen does not keep the system.
    std::weak_ptr<Core::IScreenSystem> screenSystem_;
    std::shared_ptr<Platform::TweenManager> tweens_;
    Platform::ComponentRef<Platform::CanvasGroup> canvasGroup_;
    Platform::ComponentRef<Platform::Canvas> canvas_;
    Platform::ComponentRef<ScreenLifetimeScope> lifetimeScope_;
    Platform::ComponentRef<IViewAnimator> animator_;
    std::vector<Platform::ComponentRef<Core::IScreenBehavior>> screenBehaviors_;
    std::vector<std::shared_ptr<Core::IScreenBehavior>> extraBehaviors_;
    std::shared_ptr<const ScreenElement> screenConfig_;
    std::shared_ptr<ScreenDisposables> disposables_ = std::make_shared<ScreenDisposables>();
    bool disposed_ = false;
    bool isShowed_ = false;
};

}  // namespace ZazeZode::UI
