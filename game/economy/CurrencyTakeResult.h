#pragma once

#include <utility>

#include "core/keys/CurrencyKey.h"
#include "game/economy/TakeResultRecord.h"

namespace ZazeZode::Game {

// A currency grant: its currency and the amount cut to a whole number toward zero.
class CurrencyTakeResult final : public TakeResultRecord {
public:
    CurrencyTakeResult(Core::CurrencyKey key, int count)
        : CurrencyKey(std::move(key)), Count(count) {}

    Core::CurrencyKey CurrencyKey;
    int Count = 0;
};

}  // namespace ZazeZode::Game
