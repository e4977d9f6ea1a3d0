#pragma once

#include "core/keys/Key.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core {

// Names one currency.
class CurrencyKey : public Key {
    BUNKER_TYPE("ZazeZode.Core", CurrencyKey, "ZazeZode.Core")

public:
    using Key::Key;
};

}  // namespace ZazeZode::Core
