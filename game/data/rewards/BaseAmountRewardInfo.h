#pragma once

#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// How much of an energy an energy reward grants; the kinds below say in which unit.
class BaseAmountRewardInfo {
    BUNKER_TYPE("ZazeZode.Game", BaseAmountRewardInfo, "ZazeZode.Game")

public:
    virtual ~BaseAmountRewardInfo() = default;
    virtual void VisitFields(Platform::JsonFields& fields) { (void)fields; }
};

}  // namespace ZazeZode::Game
