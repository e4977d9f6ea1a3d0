#pragma once

#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// What a board item kind is; stored by its class, which is the key of the merge config's
// DataByTypes.
class BaseItemInfo {
    BUNKER_TYPE("ZazeZode.Game", BaseItemInfo, "ZazeZode.Game")

public:
    virtual ~BaseItemInfo() = default;
    virtual void VisitFields(Platform::JsonFields& fields) { (void)fields; }
};

}  // namespace ZazeZode::Game
