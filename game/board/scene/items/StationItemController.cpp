/*
 * Runs a station whose data may carry an energy price. Init finishes the base setup, then either
 * hides the energy bar and stops, or binds the bar to the price's energy key and keeps the view's
 * tint in step with station availability. A click asks the station manager to spawn and plays the
 * click animation only when that succeeds.
 */
#include "game/board/scene/items/StationItemController.h"

#include "game/board/model/neighbours/IFeatsMilestoneManager.h"
#include "game/board/model/stations/StationManager.h"
#include "game/board/scene/items/BaseItemViewController.h"
#include "game/data/merge/components/StationEnergyPriceComponent.h"
#include "game/ui/items/EnergySlider.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::Board {

void StationItemController::VisitFields(Platform::FieldVisitor& fields) {
    BaseStationController::VisitFields(fields);
    fields("energySlider", energySlider);
}

void StationItemController::Inject(Platform::IObjectResolver& resolver) {
    BaseStationController::Inject(resolver);
    stationManager_ = resolver.ResolveOptional<StationManager>();
    featsMilestoneManager_ = resolver.ResolveOptional<IFeatsMilestoneManager>();
}

Platform::Task<> StationItemController::Init(std::string itemId,
                                             const ZazeZode::Game::MergeItemData& data) {
    co_await BaseStationController::Init(std::move(itemId), data);
    const auto* price = data.GetComponent<ZazeZode::Game::StationEnergyPriceComponent>();
    UI::Main::EnergySlider* slider = energySlider.Get();
    // Without a price the station also gets no lock look and no subscription, since Init ends
    // here.
    if (price == nullptr) {
        if (slider != nullptr) slider->GetNode().SetActive(false);
        co_return;
    }
    if (slider != nullptr) {
        if (Resolver() != nullptr) slider->Inject(*Resolver());
        slider->Init(price->EnergyKey);
        slider->GetNode().SetActive(true);
    }
    if (!stationManager_) co_return;
    // The current state is applied once by hand; later changes come through the subscription.
    ApplyLockLook(stationManager_->IsAvailable());
    std::weak_ptr<Platform::Component> self = weak_from_this();
    activeSubscription_ = stationManager_->OnChangeActive().Subscribe([this, self](bool active) {
        if (!self.expired()) ApplyLockLook(active);
    });
}

void StationItemController::ApplyLockLook(bool isActive) {
    BaseItemViewController* view = ViewController();
    if (view == nullptr) return;
    // Open when stations are active or the tier is above 1: inactive at tier 1 gives lockColor,
    // inactive at tier 2 gives white. With no milestone manager only isActive counts.
    const bool open =
        isActive || (featsMilestoneManager_ && featsMilestoneManager_->NumberTier() > 1);
    view->SetColor(open ? Platform::ColorF::White() : view->lockColor);
}

void StationItemController::OnClick() {
    if (stationManager_ && stationManager_->TrySpawnItem(Id())) PlayClickAnimation();
}

}  // namespace Tarnwell::Game::Board
