/*
 * Turns an item reward into the icon and texts that a price view shows. Inject has to run first,
 * then Init, which finds the item by its key and keeps pointers to the item and its description
 * for the getters. Either pointer may be null when nothing is found, and the getters that need it
 * then return an unset icon or an empty text.
 */
#include "game/ui/prices/FieldItemRewardViewAdapter.h"

#include "game/data/merge/components/MergeItemViewComponent.h"
#include "platform/di/IObjectResolver.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

using ZazeZode::Modules::Localization::LocalizationUtils;

void FieldItemRewardViewAdapter::Inject(Platform::IObjectResolver& resolver) {
    itemStorage_ = resolver.Resolve<Board::IItemStorageService>();
    mergeManager_ = resolver.Resolve<Board::MergeManager>();
}

void FieldItemRewardViewAdapter::Init() {
    item_ = itemStorage_->GetItemData(Entity()->MergeItemKey.ToString());
    description_ = item_ ? item_->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
}

Platform::AssetReference FieldItemRewardViewAdapter::GetIcon() const {
    const auto* view =
        item_ ? item_->GetComponent<ZazeZode::Game::MergeItemViewComponent>() : nullptr;
    return view ? view->Asset : Platform::AssetReference();
}

std::string FieldItemRewardViewAdapter::GetAmount() const {
    if (!item_) return {};
    const int grade = mergeManager_->GetItemGrade(item_->Id());
    // Grade 0 gives no text, while grade 3 passes "3" as the one argument of the localized
    // "Quests/LVL" text.
    if (grade == 0) return {};
    return LocalizationUtils::Localize("Quests/LVL",
                                       std::vector<std::string>{std::to_string(grade)});
}

std::string FieldItemRewardViewAdapter::GetCurrentAmount() const {
    return {};
}

std::string FieldItemRewardViewAdapter::GetTitle() const {
    return description_ ? LocalizationUtils::Localize(description_->Name) : std::string();
}

std::string FieldItemRewardViewAdapter::GetDescription() const {
    return description_ ? LocalizationUtils::Localize(description_->Description) : std::string();
}

}  // namespace Tarnwell::Game::UI
