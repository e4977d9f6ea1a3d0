#pragma once

#include "core/keys/Key.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core {

// Names one category of push notifications.
class PushNotificationCategoryKey : public Key {
    BUNKER_TYPE("ZazeZode.Core", PushNotificationCategoryKey, "ZazeZode.Core")

public:
    using Key::Key;
};

}  // namespace ZazeZode::Core
