/*
 * Plays the pop-up for one change of an energy's maximum pool. Init scales the node to zero, shows
 * a change the manager still holds and then subscribes to later ones; both routes end in Show.
 * Show is a coroutine guarded by isShow_: it loads the icon, fills the labels, then grows, counts,
 * pulses, pauses and shrinks in turn. After each wait it checks for destruction before it touches
 * the component again.
 */
#include "game/ui/main/ChangeEnergyMaxPoolAlert.h"

#include <cmath>
#include <cstdlib>

#include "common/format/AmountUtils.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "platform/async/Delay.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"

namespace Tarnwell::Game::UI::Main {

namespace {

using ZazeZode::Common::AmountUtils;

// An unset reference is skipped, so the layout may leave out the icons or the body.
void SetActive(const Platform::NodeRef& node, bool active) {
    if (Platform::Node* target = node.Get()) target->SetActive(active);
}

}  // namespace

void ChangeEnergyMaxPoolAlert::VisitFields(Platform::FieldVisitor& fields) {
    fields("energyIcon", energyIcon)("changeBg", changeBg)("newPower", newPower);
    fields("changePower", changePower)("upTextColor", upTextColor);
    fields("downTextColor", downTextColor)("upIcon", upIcon)("downIcon", downIcon);
    fields("body", body);
}

void ChangeEnergyMaxPoolAlert::Inject(Platform::IObjectResolver& resolver) {
    energyManager_ = resolver.ResolveOptional<Economy::EnergyManager>();
    energyConfig_ = resolver.ResolveOptional<ZazeZode::Game::EnergyConfig>();
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
}

void ChangeEnergyMaxPoolAlert::SetBodyActive(bool active) {
    SetActive(body, active);
}

Platform::Task<> ChangeEnergyMaxPoolAlert::Init() {
    GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    // Outside a screen the last subscription sits here; without the clear, a second Init would
    // leave two handlers.
    ownSubscriptions_.Clear();
    if (!energyManager_) co_return;
    // Forget starts Show without waiting for it, so Init goes on to subscribe while this pop-up
    // plays.
    if (const auto& pending = energyManager_->EnergyMaxPoolChangeInfo()) {
        Platform::Forget(Show(*pending));
    }
    Platform::Disposable subscription = energyManager_->OnMaxPoolChanged().Subscribe(
        [this](const Economy::EnergyMaxPoolChangeInfo& info) { Platform::Forget(Show(info)); });
    // Ends as the main screen starts to hide; the next show subscribes again.
    std::move(subscription)
        .AddTo(screenDisposables_ ? screenDisposables_->Disp() : ownSubscriptions_);
}

// The info comes by value, so the coroutine keeps its own copy through all the waits below.
Platform::Task<> ChangeEnergyMaxPoolAlert::Show(Economy::EnergyMaxPoolChangeInfo info) {
    // Returns before the manager is told anything, so a dropped change is not reported as shown.
    if (isShow_) co_return;
    // Keeps the object in memory over the waits. It can still be destroyed as a component, hence
    // the IsDestroyed checks.
    auto keep = shared_from_this();
    isShow_ = true;
    if (energyManager_) energyManager_->ShowedChangePoolAlert();
    Platform::Transform& transform = GetTransform();
    transform.SetLocalScale({0.0f, 0.0f, 0.0f});

    if (ZazeZode::UI::AddressableImage* icon = energyIcon.Get()) {
        // A missing config, row or description leaves the reference empty, and the icon is then
        // started with no asset.
        const auto* row = energyConfig_ ? energyConfig_->Find(info.EnergyKey.ToString()) : nullptr;
        const auto* description =
            row ? row->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
        // Named first: a temporary inside a co_await expression trips the compiler.
        std::optional<Platform::AssetReference> reference;
        if (description != nullptr) reference = description->Icon;
        Platform::Task<> load = icon->Init(std::move(reference));
        co_await std::move(load);
    }
    if (IsDestroyed()) co_return;

    // From 100 to 150, delta is 50, up is true and size is 50. From 150 to 100, delta is -50 and
    // up is false, but size is still 50, so the label carries no sign. Equal amounts count as up
    // with size 0.
    const int delta = info.NewAmount - info.OldAmount;
    const bool up = delta >= 0;
    const int size = std::abs(delta);
    if (Platform::TextLabel* label = changePower.Get())
        label->SetText(AmountUtils::ToPrettyString(size));
    if (Platform::CanvasImage* background = changeBg.Get()) {
        // The end of the count switches this node off, so each run has to switch it on again.
        background->GetNode().SetActive(true);
        background->SetColor(up ? upTextColor : downTextColor);
    }
    SetActive(upIcon, up);
    SetActive(downIcon, !up);
    // Starts at the old amount; the count below takes it to the new one.
    if (Platform::TextLabel* label = newPower.Get()) {
        label->SetText(AmountUtils::ToPrettyString(info.OldAmount));
    }
    SetBodyActive(true);

    if (tweens_) {
        auto grow = tweens_->CreateSequence();
        // Grows slightly past full size and then settles back to it.
        grow->Append(tweens_->ScaleTo(transform, 1.1f, 0.4))
            .Append(tweens_->ScaleTo(transform, 1.0f, 0.1));
        co_await grow->AwaitEnd();
        if (IsDestroyed()) co_return;

        Platform::TextLabel* pool = newPower.Get();
        Platform::TextLabel* change = changePower.Get();
        // Each counter is shared by its getter and setter, and the closures keep it alive as long
        // as the tween needs it. For 100 to 150, the pool runs from 100 up to 150 while the change
        // runs from 50 down to 0.
        auto poolValue = std::make_shared<float>(static_cast<float>(info.OldAmount));
        auto changeValue = std::make_shared<float>(static_cast<float>(size));
        tweens_->To<float>(
            Platform::TweenTarget::Of(transform), [poolValue] { return *poolValue; },
            [poolValue, pool](float value) {
                *poolValue = value;
                if (pool != nullptr) {
                    // The value is rounded to the nearest whole number, so 120.6 is written as
                    // 121.
                    pool->SetText(
                        AmountUtils::ToPrettyString(static_cast<int>(std::lround(value))));
                }
            },
            static_cast<float>(info.NewAmount), 1.0);
        // Only this count is awaited; the pool count above starts with it and has the same
        // duration.
        auto counting = tweens_->To<float>(
            Platform::TweenTarget::Of(transform), [changeValue] { return *changeValue; },
            [changeValue, change](float value) {
                *changeValue = value;
                if (change != nullptr) change->SetText(AmountUtils::ToPrettyString(value));
            },
            0.0f, 1.0);
        co_await counting->AwaitEnd();
        if (IsDestroyed()) co_return;
        // Writes the exact final amount, so the label does not depend on the last step of the pool
        // count, which was not awaited.
        if (pool != nullptr) pool->SetText(AmountUtils::ToPrettyString(info.NewAmount));
        SetActive(upIcon, false);
        SetActive(downIcon, false);
        if (Platform::CanvasImage* background = changeBg.Get())
            background->GetNode().SetActive(false);

        if (pool != nullptr) {
            auto pulse = tweens_->CreateSequence();
            // Scales the label's own transform, so the rest of the alert keeps its size.
            pulse->Append(tweens_->ScaleTo(pool->GetTransform(), 1.25f, 0.25))
                .Append(tweens_->ScaleTo(pool->GetTransform(), 1.0f, 0.25));
            co_await pulse->AwaitEnd();
            if (IsDestroyed()) co_return;
        }
        Platform::Task<bool> pause = Platform::Delay(0.5);
        co_await std::move(pause);
        if (IsDestroyed()) co_return;
        auto shrink = tweens_->CreateSequence();
        // The grow in reverse: out to 1.1 first, then down to zero.
        shrink->Append(tweens_->ScaleTo(transform, 1.1f, 0.1))
            .Append(tweens_->ScaleTo(transform, 0.0f, 0.4));
        co_await shrink->AwaitEnd();
        if (IsDestroyed()) co_return;
    }
    SetBodyActive(false);
    // Reset last, so a change that arrives at any point of the animation is still turned away.
    isShow_ = false;
}

}  // namespace Tarnwell::Game::UI::Main
