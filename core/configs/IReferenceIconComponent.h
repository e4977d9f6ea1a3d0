#pragma once

#include <memory>

#include "core/configs/IBaseComponent.h"

namespace Platform {
struct Sprite;
}

namespace ZazeZode::Core {

// A row component that holds its row's icon itself; none when it has none.
class IReferenceIconComponent : public virtual IBaseComponent {
public:
    virtual std::shared_ptr<const Platform::Sprite> Icon() const = 0;
};

}  // namespace ZazeZode::Core
