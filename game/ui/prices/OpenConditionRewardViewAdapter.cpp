/*
 * Shows a reward that opens a feature by looking its condition up once in Init and reading the
 * icon and texts from the row found. Inject must come before Init, since the lookup goes through
 * the config resolved there.
 */
#include "game/ui/prices/OpenConditionRewardViewAdapter.h"

#include "platform/di/IObjectResolver.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

using ZazeZode::Modules::Localization::LocalizationUtils;

void OpenConditionRewardViewAdapter::Inject(Platform::IObjectResolver& resolver) {
    config_ = resolver.Resolve<ZazeZode::Game::OpenConditionsConfig>();
}

void OpenConditionRewardViewAdapter::Init() {
    condition_ = config_->Find(Entity()->OpenConditionKey.ToString());
}

Platform::AssetReference OpenConditionRewardViewAdapter::GetIcon() const {
    return condition_ ? condition_->IconAsset : Platform::AssetReference();
}

std::string OpenConditionRewardViewAdapter::GetAmount() const {
    return {};
}
std::string OpenConditionRewardViewAdapter::GetCurrentAmount() const {
    return {};
}

std::string OpenConditionRewardViewAdapter::GetTitle() const {
    // The title comes from the condition's Description, while GetDescription uses the separate
    // FeatureDescription; both are localized on each call.
    return condition_ ? LocalizationUtils::Localize(condition_->Description) : std::string();
}

std::string OpenConditionRewardViewAdapter::GetDescription() const {
    return condition_ ? LocalizationUtils::Localize(condition_->FeatureDescription) : std::string();
}

}  // namespace Tarnwell::Game::UI
