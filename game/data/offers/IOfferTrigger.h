#pragma once

#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// A condition an offer waits for; the offers service's checkers interpret each kind.
class IOfferTrigger {
    BUNKER_TYPE("ZazeZode.Game", IOfferTrigger, "ZazeZode.Game")

public:
    virtual ~IOfferTrigger() = default;
    virtual void VisitFields(Platform::JsonFields& fields) = 0;
};

}  // namespace ZazeZode::Game
