#pragma once

#include <vector>

#include "platform/di/IObjectResolver.h"

namespace ZazeZode::UI {

// Views of one template, taken and given back instead of being made and destroyed.
template <class T>
class IViewPool {
public:
    virtual ~IViewPool() = default;

    // The views taken now, in the order they were taken.
    virtual const std::vector<T*>& PooledItems() const = 0;
    virtual void Init(Platform::IObjectResolver& resolver) = 0;
    virtual T& Get() = 0;
    virtual void ReleaseAll() = 0;
    virtual void Release(T& view) = 0;
};

}  // namespace ZazeZode::UI
