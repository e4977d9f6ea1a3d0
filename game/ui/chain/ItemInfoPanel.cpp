/*
 * Looks an item up in the merge config by its key and puts its localized name and description into
 * two labels. Inject has to come before Init, or the lookup finds nothing and both labels end up
 * empty.
 */
#include "game/ui/chain/ItemInfoPanel.h"

#include <string>

#include "game/data/merge/components/DescriptionComponent.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI::Chain {

using ZazeZode::Modules::Localization::LocalizationUtils;

void ItemInfoPanel::VisitFields(Platform::FieldVisitor& fields) {
    fields("titleText", titleText)("descriptionText", descriptionText);
}

void ItemInfoPanel::Inject(Platform::IObjectResolver& resolver) {
    mergeConfig_ = resolver.ResolveOptional<ZazeZode::Game::MergeConfig>();
}

void ItemInfoPanel::Init(const ZazeZode::Game::MergeItemKey& key) {
    const ZazeZode::Game::MergeItemData* data =
        mergeConfig_ ? mergeConfig_->Get(key.ToString()) : nullptr;
    // Null covers three cases at once: no config, no such item, or an item without a description.
    const auto* description =
        data ? data->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
    if (Platform::TextLabel* label = titleText.Get()) {
        // An empty text is set on purpose, so the name of the item shown before does not linger.
        label->SetText(description ? LocalizationUtils::Localize(description->Name)
                                   : std::string());
    }
    if (Platform::TextLabel* label = descriptionText.Get()) {
        label->SetText(description ? LocalizationUtils::Localize(description->Description)
                                   : std::string());
    }
}

}  // namespace Tarnwell::Game::UI::Chain
