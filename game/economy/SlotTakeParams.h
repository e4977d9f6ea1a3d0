#pragma once

#include <string>
#include <typeinfo>
#include <utility>

#include "core/contracts/RuntimeClassName.h"
#include "game/data/slots/SlotId.h"
#include "game/economy/TakeParamsRecord.h"

namespace ZazeZode::Game {

// A board slot a granted item comes from or goes to; the kind says which.
class SlotTakeParams : public TakeParamsRecord {
public:
    const Game::SlotId SlotId;

    bool Equals(const Adapters::Modules::Economy::ITakeParams& other) const override {
        return typeid(other) == typeid(*this) &&
               static_cast<const SlotTakeParams&>(other).SlotId == SlotId;
    }
    std::string ToString() const override {
        return Core::RuntimeClassNameOf(*this) + " { SlotId = " + SlotId.ToString() + " }";
    }

protected:
    explicit SlotTakeParams(Game::SlotId slotId) : SlotId(std::move(slotId)) {}
};

}  // namespace ZazeZode::Game
