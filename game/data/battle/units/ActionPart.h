#pragma once

#include "platform/json/JsonFields.h"

namespace Tarnwell::Game::Data::Battle {

// One step of an attack; the steps of an attack keep their kind in "$type".
class ActionPart {
public:
    virtual ~ActionPart() = default;

    virtual void VisitFields(Platform::JsonFields& fields) { (void)fields; }
};

}  // namespace Tarnwell::Game::Data::Battle
