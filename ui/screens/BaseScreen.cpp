#include "ui/screens/BaseScreen.h"

#include <fmt/format.h>

#include <utility>

#include "platform/async/Delay.h"
#include "platform/async/Forget.h"
#include "platform/async/WhenAll.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "ui/screens/ScreenLifetimeScope.h"

namespace ZazeZode::UI {

Core::ScreenKey BaseScreen::ScreenKey() const {
    return screenConfig_ ? screenConfig_->Key : Core::ScreenKey();
}

Core::OrderKey BaseScreen::OrderKey() const {
    return screenConfig_ ? screenConfig_->OrderKey : Core::OrderKey();
}

void BaseScreen::Inject(Platform::IObjectResolver& resolver) {
    screenSystem_ = resolver.ResolveOptional<Core::IScreenSystem>();
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
}

void BaseScreen::InjectView(Platform::IObjectResolver& parent, Platform::Node* orderCanvas) {
    if (ScreenLifetimeScope* scope = LifetimeScope()) {
        Platform::InjectHierarchy(GetNode(), scope->Build(parent, orderCanvas));
    } else {
        Platform::InjectHierarchy(GetNode(), parent);
    }
}

void BaseScreen::OnAfterInstantiate(std::shared_ptr<const ScreenElement> element) {
    screenConfig_ = std::move(element);
    animator_ = Platform::ComponentRef<IViewAnimator>(GetComponent<IViewAnimator>());
    Platform::CanvasGroup& group = CanvasGroup();
    group.SetAlpha(0.0F);
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    screenBehaviors_.clear();
    for (Core::IScreenBehavior* behavior :
         GetNode().GetComponentsInChildren<Core::IScreenBehavior>()) {
        screenBehaviors_.emplace_back(behavior);
    }
}

Platform::Task<> BaseScreen::Prepare() {
    disposables_->ClearAll();
    co_return;
}

std::vector<Core::IScreenBehavior*> BaseScreen::RunnableBehaviors() const {
    std::vector<Core::IScreenBehavior*> result;
    for (const Platform::ComponentRef<Core::IScreenBehavior>& ref : screenBehaviors_) {
        Core::IScreenBehavior* behavior = ref.Get();
        if (behavior != nullptr && ref.GetComponent()->Enabled()) result.push_back(behavior);
    }
    return result;
}

Platform::Task<> BaseScreen::Fade(float alpha) {
    Platform::CanvasGroup& group = CanvasGroup();
    if (!tweens_) co_return;
    std::shared_ptr<Platform::Tween> tween = tweens_->FadeTo(group, alpha, FadeDuration);
    co_await tween->AwaitEnd();
}

Platform::Task<> BaseScreen::Show(bool fast) {
    const std::vector<Core::IScreenBehavior*> behaviors = RunnableBehaviors();
    if (!behaviors.empty()) {
        std::vector<Platform::Task<>> inits;
        inits.reserve(behaviors.size());
        for (Core::IScreenBehavior* behavior : behaviors) inits.push_back(behavior->Init());
        co_await Platform::WhenAll(std::move(inits));
    }
    IViewAnimator* animator = animator_.Get();
    if (fast || isShowed_) {
        if (animator != nullptr) animator->SetTrigger(std::string(ShowFastTriggerName));
    } else if (animator != nullptr) {
        Platform::Task<> animation =
            ShowAnimation(std::string(ShowAnimationName), AnimationSpeed());
        co_await std::move(animation);
    } else {
        co_await Fade(1.0F);
    }
    Platform::CanvasGroup& group = CanvasGroup();
    group.SetAlpha(1.0F);
    group.SetInteractable(true);
    group.SetBlocksRaycasts(true);
    isShowed_ = true;
    for (Core::IScreenBehavior* behavior : RunnableBehaviors()) behavior->PostInit();
}

Platform::Task<> BaseScreen::Hide(bool fast) {
    disposables_->OnScreenStartHide();
    CanvasGroup().SetInteractable(false);
    if (!fast) {
        if (animator_) {
            Platform::Task<> animation =
                ShowAnimation(std::string(HideAnimationName), AnimationSpeed());
            co_await std::move(animation);
        } else {
            co_await Fade(0.0F);
        }
    }
    Platform::CanvasGroup& group = CanvasGroup();
    group.SetAlpha(0.0F);
    group.SetBlocksRaycasts(false);
    disposables_->OnScreenHidden();
    isShowed_ = false;
}

Platform::Task<> BaseScreen::ShowAnimation(std::string animation, float speed) {
    IViewAnimator* animator = animator_.Get();
    if (animator == nullptr) co_return;
    const std::optional<float> length = animator->ClipLength(animation);
    if (!length) co_return;
    animator->SetFloat(fmt::format(fmt::runtime(AnimationSpeedFormat), animation), speed);
    animator->SetTrigger(animation);
    while ((animator = animator_.Get()) != nullptr && animator->CurrentStateName(0) != animation) {
        co_await Platform::NextFrame();
    }
    CanvasGroup().SetAlpha(1.0F);
    if (speed > 0.0F) co_await Platform::Delay(*length / speed);
}

bool BaseScreen::OnBackPress() {
    Platform::Forget(CloseCurrentScreen());
    return true;
}

Platform::Task<> BaseScreen::CloseCurrentScreen(bool fast) {
    std::shared_ptr<Core::IScreenSystem> system = screenSystem_.lock();
    if (!system) co_return;
    std::shared_ptr<Core::IBaseScreen> self = SharedScreen();
    Platform::Task<> close = system->CloseScreen(std::move(self), fast);
    co_await std::move(close);
}

Platform::CanvasGroup& BaseScreen::CanvasGroup() {
    if (Platform::CanvasGroup* group = canvasGroup_.Get()) return *group;
    Platform::CanvasGroup* group = GetComponent<Platform::CanvasGroup>();
    if (group == nullptr) group = &GetNode().AddComponent<Platform::CanvasGroup>();
    canvasGroup_ = Platform::ComponentRef<Platform::CanvasGroup>(group);
    return *group;
}

Platform::Canvas* BaseScreen::Canvas() {
    if (!canvas_)
        canvas_ = Platform::ComponentRef<Platform::Canvas>(GetComponent<Platform::Canvas>());
    return canvas_.Get();
}

ScreenLifetimeScope* BaseScreen::LifetimeScope() {
    if (!lifetimeScope_) {
        lifetimeScope_ =
            Platform::ComponentRef<ScreenLifetimeScope>(GetComponent<ScreenLifetimeScope>());
    }
    return lifetimeScope_.Get();
}

Platform::Task<> BaseScreen::KeepWhile(std::shared_ptr<BaseScreen> screen, Platform::Task<> task) {
    co_await std::move(task);
    screen.reset();
}

std::shared_ptr<BaseScreen> BaseScreen::SharedScreen() {
    return std::static_pointer_cast<BaseScreen>(shared_from_this());
}

void BaseScreen::OnDestroy() {
    disposed_ = true;
    disposables_->ClearAll();
}

}  // namespace ZazeZode::UI
