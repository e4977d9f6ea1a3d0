/*
 * Resolves the first restoration entry of a stats component to an energy and shows that energy's
 * icon in the row. Control runs from the entry's key through the injected energy config to the
 * energy's description, and a gap at either later step leaves the icon alone.
 */
#include "game/ui/chain/RestorationStatItemController.h"

#include "game/data/merge/components/DescriptionComponent.h"
#include "game/data/merge/components/EnergyRestorationComponent.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::UI::Chain {

void RestorationStatItemController::VisitFields(Platform::FieldVisitor& fields) {
    fields("icon", icon);
}

// The config is optional. Init finds no energy unless this has run first and the resolver had a
// config to give.
void RestorationStatItemController::Inject(Platform::IObjectResolver& resolver) {
    energyConfig_ = resolver.ResolveOptional<ZazeZode::Game::EnergyConfig>();
}

void RestorationStatItemController::Init(const ZazeZode::Game::IStatsComponent& component) {
    const auto* restoration =
        dynamic_cast<const ZazeZode::Game::EnergyRestorationComponent*>(&component);
    // A restoration without entries breaks the design data's rule; it shows no row either.
    if (restoration == nullptr || restoration->EnergyRestorationDatas.empty()) {
        HideRow();
        return;
    }
    // Reading front() relies on the empty check above. Without a config or a matching energy, the
    // row stays visible with its icon unchanged.
    const auto* energy =
        energyConfig_
            ? energyConfig_->Get(restoration->EnergyRestorationDatas.front().Key.ToString())
            : nullptr;
    const auto* description =
        energy ? energy->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
    if (ZazeZode::UI::AddressableImage* image = icon.Get(); image && description) {
        Platform::Forget(image->Init(description->Icon));
    }
}

}  // namespace Tarnwell::Game::UI::Chain
