#pragma once

#include <type_traits>

#include "tutorial/engine/ITutorialCondition.h"

namespace ZazeZode::Modules::Tutorial {

// A condition over one record class.
template <class TConditionData>
class BaseTutorialCondition : public ITutorialCondition {
    static_assert(std::is_base_of_v<BaseTutorialConditionData, TConditionData>,
                  "a condition checks a condition record");

public:
    using Data = TConditionData;

    bool IsCompatible(const BaseTutorialConditionData& data) const override {
        return dynamic_cast<const TConditionData*>(&data) != nullptr;
    }
    // False for a record of another class.
    bool CheckCondition(const BaseTutorialConditionData& data) const override {
        const auto* typed = dynamic_cast<const TConditionData*>(&data);
        return typed != nullptr && CheckCondition(*typed);
    }

protected:
    virtual bool CheckCondition(const TConditionData& data) const = 0;
};

}  // namespace ZazeZode::Modules::Tutorial
