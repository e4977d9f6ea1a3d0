#pragma once

#include <memory>
#include <string>

#include "core/contracts/RuntimeClassName.h"

namespace ZazeZode::Adapters::Modules::Economy {

// A price or reward record: plain data that its processor pays or grants.
class IEconomyEntity {
public:
    virtual ~IEconomyEntity() = default;

    // The other record is of the same kind.
    virtual bool IsIdentityEquals(const std::shared_ptr<IEconomyEntity>& other) const = 0;
    // Merges the other record into this one; false when they do not merge.
    virtual bool TryToCombine(const std::shared_ptr<IEconomyEntity>& other) = 0;
    virtual std::string ToString() const { return Core::RuntimeClassNameOf(*this); }
};

}  // namespace ZazeZode::Adapters::Modules::Economy
