#pragma once

#include "core/configs/IBaseComponent.h"
#include "platform/assets/AssetReference.h"

namespace ZazeZode::Core {

// A row component that names its row's icon by an asset reference, loaded by whoever shows it.
class IAddressableIconComponent : public virtual IBaseComponent {
public:
    virtual const Platform::AssetReference& Icon() const = 0;
};

}  // namespace ZazeZode::Core
