#pragma once

#include <memory>

#include "core/contracts/economy/IEconomyEntity.h"
#include "core/contracts/economy/IPrice.h"
#include "core/contracts/economy/IReward.h"

namespace ZazeZode::Game {

namespace Economy = Adapters::Modules::Economy;

// The common answers of the game's economy records: records are values and never merge.
class RewardRecord : public virtual Economy::IEconomyEntity {
public:
    bool TryToCombine(const std::shared_ptr<Economy::IEconomyEntity>& other) override {
        (void)other;
        return false;
    }

protected:
    // "Same kind" means the other record is of class T (or derived from it).
    template <class T>
    static bool IsKind(const std::shared_ptr<Economy::IEconomyEntity>& other) {
        return dynamic_cast<const T*>(other.get()) != nullptr;
    }
};

}  // namespace ZazeZode::Game
