/*
 * Turns a boost reward into display text and an icon. Init finds the boost by the reward's key,
 * and the getters build their results from it on each call. While no boost is found they return
 * empty values, so a caller needs no check of its own.
 */
#include "game/ui/prices/BoostRewardViewAdapter.h"

#include <fmt/format.h>

#include "common/format/AmountUtils.h"
#include "game/data/buffs/CountBuffInfo.h"
#include "game/data/buffs/PercentageBuffInfo.h"
#include "platform/di/IObjectResolver.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

using ZazeZode::Modules::Localization::LocalizationUtils;

namespace {

std::string PercentText(float value) {
    // The value is a fraction and no precision is fixed, so decimals survive: 0.125 becomes 12.5%.
    return fmt::format("{}%", value * 100.0F);
}

}  // namespace

void BoostRewardViewAdapter::Inject(Platform::IObjectResolver& resolver) {
    config_ = resolver.Resolve<ZazeZode::Game::BoostsConfig>();
}

void BoostRewardViewAdapter::Init() {
    boost_ = config_->Find(Entity()->BoostKey.ToString());
}

Platform::AssetReference BoostRewardViewAdapter::GetIcon() const {
    return boost_ ? boost_->Icon : Platform::AssetReference();
}

std::string BoostRewardViewAdapter::GetAmount() const {
    if (!boost_) return {};
    std::string text;
    // Values are joined in list order: two percentage buffs of 0.125 and 0.375 give "12.5%,
    // 37.5%".
    for (std::size_t i = 0; i < boost_->BuffsData.size(); ++i) {
        if (i > 0) text += ", ";
        const auto& buff = boost_->BuffsData[i];
        const auto* info = buff ? buff->Info.get() : nullptr;
        // A dynamic_cast of null gives null, so a missing buff or info passes both tests and adds
        // no value.
        if (dynamic_cast<const ZazeZode::Game::PercentageBuffInfo*>(info) != nullptr) {
            text += PercentText(info->Value);
        } else if (dynamic_cast<const ZazeZode::Game::CountBuffInfo*>(info) != nullptr) {
            text += ZazeZode::Common::AmountUtils::ToPrettyString(info->Value);
        }
    }
    return text;
}

std::string BoostRewardViewAdapter::GetCurrentAmount() const {
    // A boost reward reports no amount held, so this is empty whether or not the boost was found.
    return {};
}

std::string BoostRewardViewAdapter::GetTitle() const {
    return boost_ ? LocalizationUtils::Localize(boost_->LocalizeName) : std::string();
}

std::string BoostRewardViewAdapter::GetDescription() const {
    if (!boost_) return {};
    // A boost without buffs keeps the term's own text.
    if (boost_->BuffsData.empty() || !boost_->BuffsData.front() ||
        !boost_->BuffsData.front()->Info) {
        return LocalizationUtils::Localize(boost_->Description);
    }
    // Only the first buff's value is put into the description, whereas GetAmount goes through them
    // all. Here a kind other than percentage is written as a plain amount.
    const auto& info = *boost_->BuffsData.front()->Info;
    const std::string value = dynamic_cast<const ZazeZode::Game::PercentageBuffInfo*>(&info)
                                  ? PercentText(info.Value)
                                  : ZazeZode::Common::AmountUtils::ToPrettyString(info.Value);
    return LocalizationUtils::Localize(boost_->Description, std::vector<std::string>{value});
}

}  // namespace Tarnwell::Game::UI
