#pragma once

#include "platform/di/ContainerBuilder.h"

namespace ZazeZode::Core {

// Adds registrations to the scope that runs it. A scene component once the object tree
// exists; a plain object until then.
class SceneInjectAdapter {
public:
    virtual ~SceneInjectAdapter() = default;
    virtual void Configure(Platform::ContainerBuilder& builder) = 0;
};

}  // namespace ZazeZode::Core
