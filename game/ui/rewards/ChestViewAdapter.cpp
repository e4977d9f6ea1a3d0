/*
 * Looks up the chest's row by the reward's key in Init and answers icon and title from it. A key
 * without a row gives an empty asset reference and an empty title.
 */
#include "game/ui/rewards/ChestViewAdapter.h"

#include "platform/di/IObjectResolver.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

void ChestViewAdapter::Inject(Platform::IObjectResolver& resolver) {
    config_ = resolver.Resolve<ZazeZode::Game::ChestsConfig>();
}

void ChestViewAdapter::Init() {
    chestData_ = config_->Find(Entity()->ChestKey.ToString());
}

Platform::AssetReference ChestViewAdapter::GetIcon() const {
    return chestData_ ? chestData_->ViewAsset : Platform::AssetReference();
}

std::string ChestViewAdapter::GetTitle() const {
    return chestData_ ? ZazeZode::Modules::Localization::LocalizationUtils::Localize(
                            chestData_->LocalizeKey)
                      : std::string();
}

}  // namespace Tarnwell::Game::UI
