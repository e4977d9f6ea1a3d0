/*
 * Keeps one energy counter's amount and locked look in step with the managers. Init binds the
 * counter to a key, waits for the icon, draws the present state and only then subscribes to energy
 * changes, upgrade purchases and opened features. Those handlers go through ChangeAmount and
 * UpdateAvailable, the same methods that drew the first state. PulsationAnim runs apart from this
 * flow and needs only the tween manager.
 */
#include "game/ui/main/EnergyController.h"

#include "common/format/AmountUtils.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"

namespace Tarnwell::Game::UI::Main {

void EnergyController::VisitFields(Platform::FieldVisitor& fields) {
    fields("icon", icon)("amountText", amountText)("energySlider", energySlider);
    fields("lockedState", lockedState)("openedState", openedState);
}

void EnergyController::Inject(Platform::IObjectResolver& resolver) {
    energyManager_ = resolver.ResolveOptional<Economy::EnergyManager>();
    upgradesManager_ = resolver.ResolveOptional<Economy::UpgradesManager>();
    availabilityManager_ = resolver.ResolveOptional<Economy::AvailabilityManager>();
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
}

void EnergyController::Awake() {
    if (auto* image = icon.Get()) originalScale_ = image->GetTransform().LocalScale();
}

Platform::Task<> EnergyController::Init(ZazeZode::Game::EnergyKey key) {
    // Keeps the object in memory while the icon loads; the IsDestroyed check after the wait covers
    // a counter removed meanwhile.
    auto keep = shared_from_this();
    energyKey_ = key;
    // Without a manager there is no row, so the icon gets no asset and the counter shows as
    // locked.
    energyData_ = energyManager_ ? energyManager_->GetEnergyData(key) : nullptr;
    if (auto* image = icon.Get()) {
        const auto* description =
            energyData_ ? energyData_->GetComponent<ZazeZode::Game::DescriptionComponent>()
                        : nullptr;
        // Named first: a temporary inside a co_await expression trips the compiler.
        std::optional<Platform::AssetReference> reference;
        if (description != nullptr) reference = description->Icon;
        Platform::Task<> load = image->Init(std::move(reference));
        co_await std::move(load);
        if (IsDestroyed()) co_return;
    }
    UpdateAvailable();
    ChangeAmount(key);
    if (EnergySlider* bar = energySlider.Get()) bar->Init(key);
    // A second Init replaces the old handlers instead of adding to them.
    subscriptions_.Clear();
    if (energyManager_) {
        // The event carries the key of the energy that changed, and ChangeAmount drops every key
        // but this counter's.
        subscriptions_.Add(energyManager_->OnEnergyChanged().Subscribe(
            [this](const Economy::EnergyChangeInfo& change) { ChangeAmount(change.EnergyKey); }));
    }
    if (upgradesManager_) {
        // Which upgrade was bought does not matter here: the amount is read again after any
        // purchase.
        subscriptions_.Add(upgradesManager_->OnBuyUpgrade().Subscribe(
            [this](const std::string&) { ChangeAmount(energyKey_); }));
    }
    if (availabilityManager_) {
        subscriptions_.Add(availabilityManager_->OnOpenFeature().Subscribe(
            [this](const ZazeZode::Game::OpenConditionKey& opened) {
                // Other features open through the same event, so only this energy's own condition
                // refreshes the look.
                if (energyData_ != nullptr && opened == energyData_->ConditionKey)
                    UpdateAvailable();
            }));
    }
}

void EnergyController::UpdateAvailable() {
    const bool opened = energyManager_ && energyManager_->IsOpenedEnergy(energyKey_);
    if (Platform::Node* node = openedState.Get()) node->SetActive(opened);
    if (Platform::Node* node = lockedState.Get()) node->SetActive(!opened);
}

void EnergyController::ChangeAmount(const ZazeZode::Game::EnergyKey& key) {
    // With no manager the label keeps its text, as there is no amount to read.
    if (!energyManager_ || key != energyKey_) return;
    if (Platform::TextLabel* label = amountText.Get()) {
        label->SetText(ZazeZode::Common::AmountUtils::ToPrettyString(
            static_cast<double>(energyManager_->GetEnergyAmount(key)), false, amountFormat));
    }
}

Platform::Task<> EnergyController::PulsationAnim() {
    if (!tweens_) co_return;
    auto keep = shared_from_this();
    Platform::Transform& transform = GetTransform();
    // The kill comes before the scale is reset, so a punch still running cannot write over it, and
    // quick repeats do not add up.
    tweens_->Kill(Platform::TweenTarget::Of(transform));
    transform.SetLocalScale(originalScale_);
    std::shared_ptr<Platform::Tween> punch =
        tweens_->PunchScale(transform, {0.2f, 0.2f, 0.2f}, 1.0, 10, 1.0f);
    // Waiting here lets keep hold the counter until the punch has ended.
    co_await punch->AwaitEnd();
}

}  // namespace Tarnwell::Game::UI::Main
