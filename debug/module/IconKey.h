#pragma once

#include "core/keys/Key.h"
#include "platform/assets/AssetReference.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::Debug {

// Names one debug icon by the GUID of its asset.
class IconKey : public Core::Key {
    BUNKER_TYPE("ZazeZode.Modules.Debug", IconKey, "ZazeZode.Modules.Debug")

public:
    using Key::Key;

    // A new reference to the icon's asset by its GUID.
    Platform::AssetReference Asset() const { return Platform::AssetReference{ToString(), {}}; }
    operator Platform::AssetReference() const { return Asset(); }
};

}  // namespace ZazeZode::Modules::Debug
