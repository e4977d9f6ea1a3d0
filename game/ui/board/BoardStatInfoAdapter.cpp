/*
 * Passes stat requests on to StatInfoFactory and repacks the answer as the board's own record.
 */
#include "game/ui/board/BoardStatInfoAdapter.h"

#include "core/configs/IBaseComponent.h"
#include "game/ui/board/StatInfoFactory.h"

namespace Tarnwell::Game::Factories::Stats {

BoardStatInfoAdapter::BoardStatInfoAdapter(Platform::IObjectResolver& resolver)
    : factory_(resolver.ResolveLazy<StatInfoFactory>()) {}

Board::BoardStatInfo BoardStatInfoAdapter::CreateSpecificStat(
    std::string_view dataId, const ZazeZode::Game::IStatsComponent& component) {
    const auto* base = dynamic_cast<const ZazeZode::Core::IBaseComponent*>(&component);
    std::optional<StatInfo> stat =
        base != nullptr ? factory_->CreateSpecificStat(dataId, *base) : std::nullopt;
    // A component that is no IBaseComponent, or a stat the factory does not give, yields a default
    // record.
    if (!stat) return {};
    return Board::BoardStatInfo{stat->StatType, stat->Value};
}

}  // namespace Tarnwell::Game::Factories::Stats
