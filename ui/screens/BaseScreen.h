#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/contracts/screens/IBaseScreen.h"
#include "core/contracts/screens/IScreenBehavior.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "platform/async/Forget.h"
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
    // The same with the hide animation: what a close button starts.
    Platform::Task<> CloseAnimated() { return CloseCurrentScreen(false); }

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

    std::shared_ptr<BaseScreen> SharedScreen();

protected:
    // The one way a screen listens while it is shown: each event of source calls method on
    // this screen (with the event's value, when the method takes one), until hiding starts
    // (the subscription is held in Disp). The screen is held weakly, so an event after its view
    // is gone does nothing; a method that returns a task is started and not awaited, and the
    // screen is kept until that task ends.
    //   SubscribeWhileAlive(button->OnClick(), &ErrorScreen::OnAcceptButtonClick);
    //   SubscribeWhileAlive(controller->CurrentLoadingStep(), &GameLoaderScreen::OnStep);
    template <class Source, class Screen, class Result, class... Args>
    void SubscribeWhileAlive(Source&& source, Result (Screen::*method)(Args...)) {
        static_assert(std::is_base_of_v<BaseScreen, Screen>, "a method of the screen");
        static_assert(sizeof...(Args) <= 1, "a method takes the event's value or nothing");
        std::weak_ptr<BaseScreen> weak = SharedScreen();
        Disp().Add(source.Subscribe([weak, method](const auto&... values) {
            std::shared_ptr<BaseScreen> screen = weak.lock();
            if (!screen) return;
            Screen& self = static_cast<Screen&>(*screen);
            if constexpr (std::is_same_v<Result, Platform::Task<>>) {
                if constexpr (sizeof...(Args) == 0) {
                    Platform::Forget(KeepWhile(std::move(screen), (self.*method)()));
                } else {
                    Platform::Forget(KeepWhile(std::move(screen), (self.*method)(values...)));
                }
            } else if constexpr (sizeof...(Args) == 0) {
                (self.*method)();
            } else {
                (self.*method)(values...);
            }
        }));
    }

    void OnDestroy() override;
    void SetIsShowed(bool value) { isShowed_ = value; }
    // Null when the container has none.
    Platform::TweenManager* Tweens() const { return tweens_.get(); }
    std::shared_ptr<Core::IScreenSystem> GetScreenSystem() const { return screenSystem_.lock(); }

private:
    // Holds the screen until the task it started ends.
    static Platform::Task<> KeepWhile(std::shared_ptr<BaseScreen> screen, Platform::Task<> task);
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
    std::shared_ptr<const ScreenElement> screenConfig_;
    std::shared_ptr<ScreenDisposables> disposables_ = std::make_shared<ScreenDisposables>();
    bool disposed_ = false;
    bool isShowed_ = false;
};

}  // namespace ZazeZode::UI
