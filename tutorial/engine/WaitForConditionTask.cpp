/*
 * Finds the checking object for every condition first and only then starts to wait, so a step with
 * an unserved condition fails at once instead of hanging. The wait itself repeats one pass over
 * the prepared pairs until it finds no false answer.
 */
#include "tutorial/engine/WaitForConditionTask.h"

#include <utility>
#include <vector>

#include "platform/async/WaitUntil.h"

namespace ZazeZode::Modules::Tutorial {

Platform::Task<WaitForConditionTask::Result> WaitForConditionTask::Execute(
    std::shared_ptr<const WaitForConditionTaskData> data) {
    using Pair = std::pair<std::shared_ptr<const BaseTutorialConditionData>,
                           std::shared_ptr<ITutorialCondition>>;
    std::vector<Pair> conditions;
    for (const std::shared_ptr<BaseTutorialConditionData>& condition : data->Conditions) {
        std::shared_ptr<ITutorialCondition> check =
            condition ? conditionFactory_->GetTutorialCondition(*condition) : nullptr;
        // A null entry takes the same way out as an unserved record; only the message differs. One
        // such entry fails the whole step.
        if (!check) {
            co_return Result::Failure(
                -1,
                "No condition serves " + (condition ? Platform::DescribeType(typeid(*condition)) +
                                                          " (" + condition->Title + ")"
                                                    : std::string("an empty condition")));
        }
        conditions.emplace_back(condition, std::move(check));
    }
    // Named, not built in the co_await operand: g++ 12 would destroy it twice there.
    auto allHold = [conditions = std::move(conditions)] {
        for (const auto& [condition, check] : conditions) {
            // Stops at the first false: with true, false, true the third condition is not asked in
            // that pass.
            if (!check->CheckCondition(*condition)) return false;
        }
        // An empty list also ends here, so a step without conditions counts as fulfilled.
        return true;
    };
    co_await Platform::WaitUntil(std::move(allHold));
    co_return Result();
}

}  // namespace ZazeZode::Modules::Tutorial
