/*
 * Lights a counter when peace equipment needs attention. Init computes it once and then recomputes
 * it in full on each manager event, so no partial state is kept between updates.
 */
#include "game/ui/bottombar/PeaceEquipmentsCounterFeature.h"

namespace Tarnwell::UI::BottomBar {

void PeaceEquipmentsCounterFeature::VisitFields(Platform::FieldVisitor& fields) {
    BaseBottomBarFeature::VisitFields(fields);
    fields("featureKey", featureKey);
}

void PeaceEquipmentsCounterFeature::Inject(Platform::IObjectResolver& resolver) {
    BaseBottomBarFeature::Inject(resolver);
    availabilityManager_ = resolver.ResolveOptional<Game::Economy::AvailabilityManager>();
    peaceEquipmentsManager_ = resolver.ResolveOptional<Game::Economy::PeaceEquipmentsManager>();
}

void PeaceEquipmentsCounterFeature::Init(const ZazeZode::Core::ScreenKey& /*currentScreen*/) {
    // Runs before the null check and before any event, so the first value does not wait for a
    // change.
    UpdateCounter();
    if (!peaceEquipmentsManager_) return;
    Listen(peaceEquipmentsManager_->OnUpdate(), [this] { UpdateCounter(); });
    Listen(peaceEquipmentsManager_->OnSetEquipment(),
           [this](const Game::Economy::PeaceEquipmentsManager::Record&) { UpdateCounter(); });
    Listen(peaceEquipmentsManager_->OnRemoveEquipmentFromSlot(),
           [this](const Game::Economy::PeaceEquipmentsManager::Type&) { UpdateCounter(); });
}

void PeaceEquipmentsCounterFeature::UpdateCounter() {
    if (!availabilityManager_ || !peaceEquipmentsManager_ ||
        !availabilityManager_->IsFeatureOpen(featureKey)) {
        return;
    }
    const auto& used = peaceEquipmentsManager_->UsedEquipments();
    for (const auto& [type, owned] : peaceEquipmentsManager_->Equipments()) {
        // A type with two owned pieces and no entry in the used map lights the counter at once;
        // with no owned pieces it is passed over.
        if (!owned.empty() && !used.contains(type)) {
            SetCounter(true);
            return;
        }
    }
    for (const auto& [type, piece] : used) {
        // Entries without a piece are skipped, which also guards the dereference.
        if (piece && peaceEquipmentsManager_->CheckCanUpgradeEquipment(type, *piece)) {
            SetCounter(true);
            return;
        }
    }
    SetCounter(false);
}

}  // namespace Tarnwell::UI::BottomBar
