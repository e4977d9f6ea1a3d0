/*
 * Shows a list of rewards through pooled views, paced by a clock. Both Init overloads only supply
 * a function that fills a view, and Run does the rest. Run's loop and the tick handler share two
 * flags: isShowItem_ lets the next entry through, and isAnimation_ says whether the loop must
 * close that gate again afterwards. ShowAll opens the gate for good by clearing isAnimation_. The
 * pool exists from Awake to OnDestroy, and outside that span Run does nothing.
 */
#include "game/ui/chest/RewardsController.h"

#include <utility>

#include "platform/async/Forget.h"
#include "platform/async/WaitUntil.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI {

void RewardsController::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("rewardController", rewardController);
    fields.Required("rewardsContainer", rewardsContainer);
    fields("allShowButton", allShowButton)("delay", delay);
    fields("animationScaleMultiplier", animationScaleMultiplier);
}

void RewardsController::Inject(Platform::IObjectResolver& resolver) {
    resolver_ = &resolver;
    // The raw pointer does not keep the resolver alive, so this weak one lets Run stop if it has
    // gone.
    resolverAlive_ = resolver.weak_from_this();
    chronometer_ = resolver.ResolveOptional<ZazeZode::Core::IChronometerManager>();
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
    // Inject and Awake may come in either order: whichever runs second finds both the resolver and
    // the pool and initialises the pool.
    if (rewardsPool_) rewardsPool_->Init(resolver);
}

void RewardsController::Awake() {
    RewardController* original = rewardController.Get();
    Platform::Node* container = rewardsContainer.Get();
    if (original != nullptr && container != nullptr) {
        // The original serves only as the template for the pool's views, so it is hidden itself.
        original->GetNode().SetActive(false);
        rewardsPool_ =
            std::make_unique<ZazeZode::UI::ViewPool<RewardController>>(*original, *container);
        if (resolver_ != nullptr) rewardsPool_->Init(*resolver_);
    }
    if (ZazeZode::UI::UIButton* button = allShowButton.Get()) {
        std::weak_ptr<Platform::Component> weak = weak_from_this();
        showAllSubscription_ = button->OnClick().Subscribe([this, weak] {
            if (!weak.expired()) ShowAll();
        });
    }
}

void RewardsController::OnDestroy() {
    showAllSubscription_.Dispose();
    tickSubscription_.Dispose();
    rewardsPool_.reset();
}

// Clearing isAnimation_ stops the tick handler and keeps Run from closing the gate after an entry,
// so the remaining ones follow without a pause.
void RewardsController::ShowAll() {
    isAnimation_ = false;
    isShowItem_ = true;
}

const std::vector<RewardController*>& RewardsController::Shown() const {
    // A static empty list gives the returned reference something lasting to point to when there is
    // no pool.
    static const std::vector<RewardController*> none;
    return rewardsPool_ ? rewardsPool_->PooledItems() : none;
}

Platform::Task<> RewardsController::Init(TakeResults results, bool isDelay, bool showScaleAnim) {
    // The lambda holds its own copy of the results, so they stay valid while the loop is suspended
    // between entries.
    Platform::Task<> run = Run(results.size(), isDelay, showScaleAnim,
                               [results](RewardController& view, std::size_t index) {
                                   Platform::Forget(view.InitByResult(results[index]));
                               });
    co_await std::move(run);
}

Platform::Task<> RewardsController::Init(Rewards rewards, bool isDelay, bool showScaleAnim) {
    Platform::Task<> run = Run(rewards.size(), isDelay, showScaleAnim,
                               [rewards](RewardController& view, std::size_t index) {
                                   Platform::Forget(view.InitByReward(rewards[index], false));
                               });
    co_await std::move(run);
}

Platform::Task<> RewardsController::Run(std::size_t count, bool isDelay, bool showScaleAnim,
                                        std::function<void(RewardController&, std::size_t)> fill) {
    std::shared_ptr<Platform::Component> keep = shared_from_this();
    if (!rewardsPool_ || resolverAlive_.expired()) co_return;
    rewardsPool_->ReleaseAll();
    // With isDelay the gate starts closed, so even the first entry waits for one delay. Without it
    // the gate is open from the start and never closes.
    isAnimation_ = isDelay;
    isShowItem_ = !isDelay;
    time_ = 0.0F;
    if (chronometer_) {
        std::weak_ptr<Platform::Component> weak = keep;
        Platform::Disposable tick = chronometer_->OnTick().Subscribe([this, weak](float deltaTime) {
            if (weak.expired() || !isAnimation_) return;
            time_ += deltaTime;
            if (time_ >= delay) {
                // Time beyond the delay is dropped: with a delay of 0.3 and ticks of 0.2 s, the
                // gate opens at 0.4 s and counting restarts from 0. One long tick of 1 s therefore
                // lets through one entry, not three.
                time_ = 0.0F;
                isShowItem_ = true;
            }
        });
        // The subscription belongs to the screen's disposables if there are any, otherwise to this
        // component, whose OnDestroy disposes it. The weak pointer in the handler covers a tick
        // that comes after the component has gone.
        if (screenDisposables_) {
            screenDisposables_->Disp().Add(std::move(tick));
        } else {
            tickSubscription_ = std::move(tick);
        }
    } else {
        // Nothing paces the list without a clock.
        isAnimation_ = false;
        isShowItem_ = true;
    }
    for (std::size_t index = 0; index < count; ++index) {
        Platform::Task<bool> ready = Platform::WaitUntil([this] { return isShowItem_; });
        co_await std::move(ready);
        // OnDestroy may have reset the pool during the wait, so it is tested before each use.
        if (IsDestroyed() || !rewardsPool_) co_return;
        RewardController& view = rewardsPool_->Get();
        fill(view, index);
        if (showScaleAnim && tweens_) {
            const float punch = animationScaleMultiplier;
            // The punch lasts as long as the delay, so at the paced rate one ends about when the
            // next entry appears.
            tweens_->PunchScale(view.GetTransform(), {punch, punch, punch}, delay, 10, 1.0F);
        }
        // Closes the gate until the next tick that completes a delay; skipped after ShowAll, when
        // nothing would open it again.
        if (isAnimation_) isShowItem_ = false;
    }
    isAnimation_ = false;
}

}  // namespace Tarnwell::Game::UI
