/*
 * Looks an energy up in the config by its key and puts its icon and localized name on the widgets.
 * Inject has to run before Init, which otherwise finds no config and changes nothing.
 */
#include "game/ui/stations/EnergyInfoContainer.h"

#include "game/data/energy/EnergyConfig.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI::Stations {

using ZazeZode::Modules::Localization::LocalizationUtils;

void EnergyInfoContainer::VisitFields(Platform::FieldVisitor& fields) {
    fields("icon", icon)("titleText", titleText);
}

void EnergyInfoContainer::Inject(Platform::IObjectResolver& resolver) {
    energyConfig_ = resolver.ResolveOptional<ZazeZode::Game::EnergyConfig>();
}

void EnergyInfoContainer::Init(const ZazeZode::Game::EnergyKey& energyKey) {
    const ZazeZode::Game::EnergyData* row =
        energyConfig_ ? energyConfig_->Get(energyKey.ToString()) : nullptr;
    const auto* description =
        row ? row->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
    // One test covers a missing config, an unknown key and a row without a description; the
    // widgets then keep what they showed before.
    if (description == nullptr) return;
    if (ZazeZode::UI::AddressableImage* image = icon.Get()) {
        // The icon loads on its own, so the title is set without waiting for it.
        Platform::Forget(image->Init(description->Icon));
    }
    if (Platform::TextLabel* title = titleText.Get()) {
        title->SetText(LocalizationUtils::Localize(description->Name));
    }
}

}  // namespace Tarnwell::Game::UI::Stations
