#pragma once

#include "core/configs/IAddressableIconComponent.h"

namespace ZazeZode::Core {

// The addressable-icon role for a component whose icon is a data field named Icon, which a
// method of the same name cannot share a class with: the component gives the field through
// IconReference.
class AddressableIconSource : public IAddressableIconComponent {
public:
    const Platform::AssetReference& Icon() const final { return IconReference(); }

protected:
    virtual const Platform::AssetReference& IconReference() const = 0;
};

}  // namespace ZazeZode::Core
