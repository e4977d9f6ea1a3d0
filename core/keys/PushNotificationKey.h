#pragma once

#include "core/keys/Key.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core {

// Names one push notification.
class PushNotificationKey : public Key {
    BUNKER_TYPE("ZazeZode.Core", PushNotificationKey, "ZazeZode.Core")

public:
    using Key::Key;
};

}  // namespace ZazeZode::Core
