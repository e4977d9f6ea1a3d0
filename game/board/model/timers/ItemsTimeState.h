#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/save/BaseSavable.h"
#include "game/board/model/timers/ItemTimeSaveData.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

// The charge timers of the generators on the board, by instance id. Each write marks the
// state changed; writes to an id without a timer change nothing.
class ItemsTimeState final : public ZazeZode::Core::BaseSavable {
    BUNKER_TYPE("Tarnwell.Game.Board", ItemsTimeState, "Tarnwell.Game")

public:
    using TimerMap = std::map<std::string, ItemTimeSaveData, std::less<>>;

    std::string SaveKey() const override { return "ItemsTimeState"; }

    const TimerMap& Items() const { return items_; }
    // None when the id has no timer.
    const ItemTimeSaveData* Find(std::string_view id) const;

    // Nothing when the id has a timer already.
    void AddItem(const std::string& id, float time, int count);
    void SetTime(std::string_view id, float time);
    void SetCount(std::string_view id, int count);
    void RemoveTime(std::string_view id);

    void VisitFields(Platform::JsonFields& fields) override { fields("items", items_); }

private:
    TimerMap items_;
};

}  // namespace Tarnwell::Game::Board
