/*
 * Reports whether the piece in use for the configured type can be upgraded, and follows the
 * manager's signals for updates and slot changes.
 */
#include "game/ui/rewards/UpgradePeaceEquipmentCounter.h"

#include "platform/di/IObjectResolver.h"
namespace Tarnwell::Game::UI {

void UpgradePeaceEquipmentCounter::Inject(Platform::IObjectResolver& resolver) {
    BaseCounter::Inject(resolver);
    manager_ = resolver.Resolve<Economy::PeaceEquipmentsManager>();
}

bool UpgradePeaceEquipmentCounter::IsActive() const {
    const auto& used = manager_->UsedEquipments();
    const auto slotted = used.find(type);
    // With nothing slotted for this type there is no piece to check, so the badge is inactive.
    if (slotted == used.end()) return false;
    return manager_->CheckCanUpgradeEquipment(type, *slotted->second);
}

void UpgradePeaceEquipmentCounter::Subscribe() {
    Follow(manager_->OnUpdate());
    Follow(manager_->OnSetEquipment());
    Follow(manager_->OnRemoveEquipmentFromSlot());
}

}  // namespace Tarnwell::Game::UI
