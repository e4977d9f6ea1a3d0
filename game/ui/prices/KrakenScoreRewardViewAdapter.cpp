/*
 * Shows a score reward by asking the services resolved in Inject at the time of each call, so
 * Inject must run before the icon or the current amount is read, and the score is the one at that
 * moment.
 */
#include "game/ui/prices/KrakenScoreRewardViewAdapter.h"

#include "game/data/merge/components/FeedingRewardComponent.h"
#include "platform/di/IObjectResolver.h"
namespace Tarnwell::Game::UI {

void KrakenScoreRewardViewAdapter::Inject(Platform::IObjectResolver& resolver) {
    statsView_ = resolver.Resolve<ZazeZode::Game::StatsViewConfig>();
    progression_ = resolver.Resolve<Board::ProgressionManager>();
}

void KrakenScoreRewardViewAdapter::Init() {}

Platform::AssetReference KrakenScoreRewardViewAdapter::GetIcon() const {
    const auto* row = statsView_->GetStatsViewData<ZazeZode::Game::FeedingRewardComponent>();
    // Without a view row for the feeding reward component the icon is left unset.
    return row ? row->Icon : Platform::AssetReference();
}

std::string KrakenScoreRewardViewAdapter::GetAmount() const {
    return std::to_string(Entity()->Count);
}

std::string KrakenScoreRewardViewAdapter::GetCurrentAmount() const {
    return std::to_string(progression_->Score());
}

std::string KrakenScoreRewardViewAdapter::GetTitle() const {
    return {};
}
std::string KrakenScoreRewardViewAdapter::GetDescription() const {
    return {};
}

}  // namespace Tarnwell::Game::UI
