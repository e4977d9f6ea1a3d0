#pragma once

#include <memory>

#include "core/contracts/economy/IEconomyEntity.h"
#include "core/contracts/economy/ITakeResult.h"
#include "platform/di/IObjectResolver.h"

namespace ZazeZode::Adapters::Modules::Economy {

// A take result that stands for an economy record.
class IEconomyEntityTakeResult : public ITakeResult {
public:
    virtual std::shared_ptr<IEconomyEntity> GetEntity(Platform::IObjectResolver& resolver) = 0;
};

}  // namespace ZazeZode::Adapters::Modules::Economy
