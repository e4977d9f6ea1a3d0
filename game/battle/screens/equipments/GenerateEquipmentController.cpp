/*
 * Turns a successful payment into a new item and plays its delivery. Init connects the price and
 * skip buttons; a payment starts GenerateEquipment, which takes the item from the manager and
 * awaits AirdropAnimation. That flies the view in, lands it and opens the new-equipment screen on
 * the way. isActive_ guards against a second run, while tween_ and cancellationToken_ are what
 * Skip uses to end the flight and the delays early.
 */
#include "game/battle/screens/equipments/GenerateEquipmentController.h"

#include <utility>

#include "common/random/RandomUtils.h"
#include "game/battle/screens/equipments/NewEquipmentScreenParams.h"
#include "game/battle/screens/equipments/SkeletonReady.h"
#include "game/data/keys/CurrencyKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "platform/async/CancellationRegistration.h"
#include "platform/async/Delay.h"
#include "platform/async/Forget.h"
#include "platform/async/WaitUntil.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/TrackEntry.h"

namespace Tarnwell::Game::UI::Equipments {

using Managers::Battle::EquipmentSaveData;
using ZazeZode::Game::ScreenKeys;

void GenerateEquipmentController::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("currencyAmountButton", currencyAmountButton)
        .Required("skeleton", skeleton)
        .Required("skipBlockButton", skipBlockButton);
    fields("positionsPairs", positionsPairs)("duration", duration)("skeletonTimeScale",
                                                                   skeletonTimeScale);
}

void GenerateEquipmentController::Inject(Platform::IObjectResolver& resolver) {
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
    equipments_ = resolver.ResolveOptional<Managers::Battle::EquipmentsManager>();
    screenSystem_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
}

void GenerateEquipmentController::Start() {
    // AirdropAnimation divides the landing time by this same field, so a later change to it must
    // also reach the view or the delays no longer match the animation.
    if (Platform::SkeletonGraphic* view = skeleton.Get()) view->SetTimeScale(skeletonTimeScale);
}

Platform::Task<> GenerateEquipmentController::Init() {
    if (ZazeZode::UI::UIButton* skip = skipBlockButton.Get()) skip->GetNode().SetActive(false);
    // The view starts shown so that its skeleton loads; it shows only while an airdrop runs.
    if (Platform::SkeletonGraphic* view = skeleton.Get(); view != nullptr && !isActive_) {
        view->GetNode().SetActive(false);
    }
    CurrencyAmountButton* price = currencyAmountButton.Get();
    if (price == nullptr) co_return;
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    // Both handlers belong to the screen's disposables; without these the price is still set up,
    // but no press is handled.
    if (screenDisposables_) {
        screenDisposables_->Disp().Add(price->OnSuccessSpend().Subscribe([this, weak] {
            if (std::shared_ptr<Platform::Component> self = weak.lock()) {
                Platform::Forget(GenerateEquipment());
            }
        }));
        if (ZazeZode::UI::UIButton* skip = skipBlockButton.Get()) {
            screenDisposables_->Disp().Add(skip->OnClick().Subscribe([this, weak] {
                if (weak.lock()) Skip();
            }));
        }
    }
    // Init may run while an airdrop is still going, and the price button must then stay disabled.
    SetSummonEnabled(!isActive_);
    co_await price->Init(
        std::make_shared<ZazeZode::Game::Currency>(ZazeZode::Game::CurrencyKeys::Rocket, 1.0),
        Source);
}

void GenerateEquipmentController::SetSummonEnabled(bool enabled) {
    if (CurrencyAmountButton* price = currencyAmountButton.Get()) {
        if (ZazeZode::UI::UIButton* button = price->Button()) button->SetInteractableState(enabled);
    }
}

Platform::Task<> GenerateEquipmentController::GenerateEquipment() {
    // The button state alone is not relied on: a payment reported during an airdrop starts no
    // second one.
    if (isActive_ || !equipments_) co_return;
    // Holds the widget through all the awaits, since the caller forgets this task.
    std::shared_ptr<Platform::Component> self = shared_from_this();
    // A fresh source for each run: one already cancelled by Skip would cut the next airdrop short
    // from its start.
    cancellationToken_ = Platform::CancellationTokenSource();
    if (ZazeZode::UI::UIButton* skip = skipBlockButton.Get()) skip->GetNode().SetActive(true);
    // The item is made before the animation, so skipping changes only what is seen, not what is
    // received.
    Managers::Battle::GeneratedEquipmentInfo generated = equipments_->GenerateEquipment();
    co_await AirdropAnimation(generated.Type, generated.Equipment);
    if (ZazeZode::UI::UIButton* skip = skipBlockButton.Get()) skip->GetNode().SetActive(false);
    // Cleared only after the view has been emptied and hidden, so the next airdrop cannot meet the
    // end of this one.
    isActive_ = false;
    SetSummonEnabled(true);
}

Platform::Task<> GenerateEquipmentController::AirdropAnimation(
    Data::Equipments::EquipmentsType type, std::shared_ptr<EquipmentSaveData> item) {
    isActive_ = true;
    SetSummonEnabled(false);
    if (tween_) tween_->Kill();
    // Taken before the first await, so a skip at any later point of this run is seen through it.
    const Platform::CancellationToken token = cancellationToken_.Token();
    Platform::SkeletonGraphic* view = skeleton.Get();
    if (view != nullptr) {
        view->GetNode().SetActive(true);
        // The first airdrop may come before the skeleton has loaded.
        Platform::Task<bool> ready = SkeletonReady(*view);
        // A null view from here on turns off the flight and landing; landing stays 0 and the item
        // screen still opens.
        if (!co_await std::move(ready)) view = nullptr;
    }
    if (view != nullptr) view->SetAnimation(0, FlyAnimation, true);

    // Only pairs with both ends set can be picked. The pointers lead into positionsPairs, and they
    // are last used before the flight is awaited.
    std::vector<const AirdropPositionsPair*> pairs;
    for (const AirdropPositionsPair& pair : positionsPairs) {
        if (pair.StartPosition.Get() != nullptr && pair.EndPosition.Get() != nullptr) {
            pairs.push_back(&pair);
        }
    }
    const auto picked = ZazeZode::Common::RandomUtils::GetRandomItem(pairs);
    // With no complete pair, no tween manager or a skip during loading, the flight is left out and
    // the landing comes next.
    if (view != nullptr && picked && tweens_ && !token.IsCancellationRequested()) {
        Platform::Transform& transform = view->GetTransform();
        transform.SetPosition((*picked)->StartPosition.Get()->Position());
        tween_ = tweens_->MoveTo(transform, (*picked)->EndPosition.Get()->Position(), duration);
        std::shared_ptr<Platform::Tween> flight = tween_;
        // Captures the tween itself, so cancelling stops this very flight, whatever tween_ holds
        // by then.
        Platform::CancellationRegistration stop = token.Register([flight] { flight->Kill(); });
        co_await flight->AwaitEnd();
    }

    float landing = 0.0f;
    if (view != nullptr) {
        if (Platform::TrackEntryPtr land = view->SetAnimation(0, LandAnimation, false)) {
            // The time scale shortens the real playing time: a 1.2 second track at scale 1.5 lands
            // in 0.8 seconds. A zero or negative scale counts as 1, which avoids a division by
            // zero.
            landing = land->Duration() / (skeletonTimeScale > 0.0f ? skeletonTimeScale : 1.0f);
        }
    }
    // For a landing of 0.8 seconds this waits 0.2 before the screen opens, and the delay below
    // waits the other 0.6.
    co_await Platform::Delay(landing * 0.25, Platform::TimeKind::Scaled, token);
    // The token is not checked here, so a skipped airdrop still ends with its item on screen.
    if (std::shared_ptr<ZazeZode::Core::IScreenSystem> screens = screenSystem_.lock()) {
        Platform::Forget(
            screens->ShowScreen(ScreenKeys::AlertOrder::NewEquipment, true,
                                std::make_shared<NewEquipmentScreenParams>(item, type)));
    }
    co_await Platform::Delay(landing - landing * 0.25, Platform::TimeKind::Scaled, token);
    if (view != nullptr) {
        if (Platform::AnimationState* state = view->GetAnimationState()) {
            // Clears the landing track with no mixing time and waits for that before the view is
            // hidden. The wait takes no token, so Skip does not shorten it.
            Platform::TrackEntryPtr empty = state->SetEmptyAnimation(0, 0.0f);
            if (empty) {
                // Made before the await: a lambda inside the awaited expression is destroyed
                // twice by the compiler.
                Platform::Task<bool> cleared = Platform::WaitUntil(
                    [empty] { return empty->IsComplete() || empty->IsDisposed(); });
                co_await std::move(cleared);
            }
        }
        view->GetNode().SetActive(false);
    }
}

void GenerateEquipmentController::Skip() {
    if (ZazeZode::UI::UIButton* skip = skipBlockButton.Get()) skip->GetNode().SetActive(false);
    if (!isActive_) return;
    // Kill ends the flight and Cancel ends the delays; the rest of AirdropAnimation still runs and
    // does the clearing up.
    if (tween_) tween_->Kill();
    cancellationToken_.Cancel();
}

}  // namespace Tarnwell::Game::UI::Equipments
