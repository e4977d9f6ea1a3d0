#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/configs/ITitleData.h"

namespace ZazeZode::Core {

// One entry of an entity config's list, wrapping its row.
template <class TData, class TComponent>
class BaseTitleData : public ITitleData {
public:
    static constexpr int IconButtonWidth = 20;

    const std::shared_ptr<TData>& EntityData() const { return entityData_; }
    void SetEntityData(std::shared_ptr<TData> data) { entityData_ = std::move(data); }

    // Prefix and title joined with nothing between; empty without a row.
    std::string Title() const {
        if (!entityData_) return {};
        return entityData_->Prefix() + entityData_->Title();
    }

private:
    std::shared_ptr<TData> entityData_;
};

}  // namespace ZazeZode::Core
