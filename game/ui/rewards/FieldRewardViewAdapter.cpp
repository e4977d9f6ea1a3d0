/*
 * Looks up a board field's config entry by the reward's id and answers icon, title and description
 * queries from it. Inject has to run before Init, which dereferences config_; the getters then
 * read the data_ that Init stored.
 */
#include "game/ui/rewards/FieldRewardViewAdapter.h"

#include <vector>

#include "platform/di/IObjectResolver.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

using ZazeZode::Modules::Localization::LocalizationUtils;

void FieldRewardViewAdapter::Inject(Platform::IObjectResolver& resolver) {
    config_ = resolver.Resolve<ZazeZode::Game::FieldsConfig>();
}

void FieldRewardViewAdapter::Init() {
    // An id that Find does not know leaves data_ null, and the getters below then return an unset
    // icon or empty strings.
    data_ = config_->Find(Entity()->Id.ToString());
}

Platform::AssetReference FieldRewardViewAdapter::GetIcon() const {
    return data_ ? data_->Icon : Platform::AssetReference();
}

std::string FieldRewardViewAdapter::GetTitle() const {
    return data_ ? LocalizationUtils::Localize(titleLocalizeKey,
                                               std::vector<std::string>{data_->SizeTitle})
                 : std::string();
}

std::string FieldRewardViewAdapter::GetDescription() const {
    return data_ ? LocalizationUtils::Localize(descLocalizeKey,
                                               std::vector<std::string>{data_->SizeTitle})
                 : std::string();
}

}  // namespace Tarnwell::Game::UI
