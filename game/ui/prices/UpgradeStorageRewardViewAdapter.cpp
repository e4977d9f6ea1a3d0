/*
 * Presents a storage upgrade through the data of the storage item it refers to. Inject supplies
 * the item storage, Init finds the item by the reward's storage key and caches two of its
 * components, and the getters read that cache. Both must run, in this order, before the getters
 * have anything to show.
 */
#include "game/ui/prices/UpgradeStorageRewardViewAdapter.h"

#include "platform/di/IObjectResolver.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

using ZazeZode::Modules::Localization::LocalizationUtils;

void UpgradeStorageRewardViewAdapter::Inject(Platform::IObjectResolver& resolver) {
    itemStorage_ = resolver.Resolve<Board::IItemStorageService>();
}

void UpgradeStorageRewardViewAdapter::Init() {
    const auto* item = itemStorage_->GetItemData(Entity()->StorageKey.ToString());
    // On a fresh adapter an unknown key leaves both pointers null, and the getters then answer
    // with an empty reference or empty text.
    if (item == nullptr) return;
    description_ = item->GetComponent<ZazeZode::Game::DescriptionComponent>();
    view_ = item->GetComponent<ZazeZode::Game::MergeItemViewComponent>();
}

Platform::AssetReference UpgradeStorageRewardViewAdapter::GetIcon() const {
    return view_ ? view_->Asset : Platform::AssetReference();
}

std::string UpgradeStorageRewardViewAdapter::GetAmount() const {
    return {};
}
std::string UpgradeStorageRewardViewAdapter::GetCurrentAmount() const {
    return {};
}

std::string UpgradeStorageRewardViewAdapter::GetTitle() const {
    return description_ ? LocalizationUtils::Localize(description_->Name) : std::string();
}

std::string UpgradeStorageRewardViewAdapter::GetDescription() const {
    return description_ ? LocalizationUtils::Localize(description_->Description) : std::string();
}

}  // namespace Tarnwell::Game::UI
