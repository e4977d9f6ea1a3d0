#pragma once

#include <memory>

#include "core/contracts/economy/IEconomyEntity.h"

namespace ZazeZode::Adapters::Modules::Economy {

// Serves one kind of economy record.
class IEconomyProcessor {
public:
    virtual ~IEconomyProcessor() = default;

    // Null when the processor keeps no cached form of the record.
    virtual std::shared_ptr<IEconomyEntity> CacheEntity(std::shared_ptr<IEconomyEntity> entity) = 0;
};

}  // namespace ZazeZode::Adapters::Modules::Economy
