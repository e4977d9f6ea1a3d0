/*
 * Fills the two factories with the built-in classes and registers the JSON types that tutorial
 * data needs beside them. The factory part acts on the objects passed in and runs on every call,
 * while the argument holders are registered only on the first. The call has to come before the
 * factories are initialised, because that is when their instances are made.
 */
#include "tutorial/module/FrameworkTutorialTypes.h"

#include <mutex>

#include "platform/json/JsonTypes.h"
#include "tutorial/economy/TutorialAddRewardTask.h"
#include "tutorial/economy/TutorialPriceCondition.h"
#include "tutorial/economy/TutorialWaitForPriceTask.h"
#include "tutorial/engine/TutorialCompletedCondition.h"
#include "tutorial/engine/TutorialPersonsConfig.h"
#include "tutorial/engine/TutorialWaitForSecondsTask.h"
#include "tutorial/engine/TutorialsConfig.h"
#include "tutorial/engine/WaitForConditionTask.h"
#include "tutorial/screens/BoolClass.h"
#include "tutorial/screens/FloatClass.h"
#include "tutorial/screens/IntClass.h"
#include "tutorial/screens/StringClass.h"
#include "tutorial/screens/TutorialCloseScreenTask.h"
#include "tutorial/screens/TutorialCurrentScreenCondition.h"
#include "tutorial/screens/TutorialOpenScreenTask.h"
#include "tutorial/screens/TutorialParams.h"
#include "tutorial/screens/TutorialScreenActionTask.h"
#include "tutorial/screens/TutorialWaitCurrentScreenTask.h"

namespace ZazeZode::Modules::Tutorial {

void FrameworkTutorialTypes::Add(TutorialTaskFactory& tasks, TutorialConditionFactory& conditions) {
    conditions.Add<TutorialCompletedCondition>();
    conditions.Add<Economy::TutorialPriceCondition>();
    conditions.Add<Screens::TutorialCurrentScreenCondition>();

    tasks.Add<WaitForConditionTask>();
    tasks.Add<TutorialWaitForSecondsTask>();
    tasks.Add<Economy::TutorialAddRewardTask>();
    tasks.Add<Economy::TutorialWaitForPriceTask>();
    tasks.Add<Screens::TutorialOpenScreenTask>();
    tasks.Add<Screens::TutorialCloseScreenTask>();
    tasks.Add<Screens::TutorialWaitCurrentScreenTask>();
    tasks.Add<Screens::TutorialScreenActionTask>();

    // The TutorialsConfig constructor makes this call too; making it here as well means the
    // component tags are known even before such a config exists.
    TutorialsConfig::RegisterTypes();
    TutorialPersonsConfig::RegisterTypes();
    // These registrations belong to the process and not to the factories passed in, so a second
    // call with new factories fills those and skips this block.
    static std::once_flag once;
    std::call_once(once, [] {
        using Platform::JsonTypes;
        JsonTypes<Screens::ITutorialArgument>::Register<Screens::IntClass>();
        JsonTypes<Screens::ITutorialArgument>::Register<Screens::BoolClass>();
        JsonTypes<Screens::ITutorialArgument>::Register<Screens::FloatClass>();
        JsonTypes<Screens::ITutorialArgument>::Register<Screens::StringClass>();
        // Registered under the same interface as the single-value holders, so it can stand
        // wherever the data allows an ITutorialArgument.
        JsonTypes<Screens::ITutorialArgument>::Register<Screens::TutorialParams>();
    });
}

}  // namespace ZazeZode::Modules::Tutorial
