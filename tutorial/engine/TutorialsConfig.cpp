/*
 * Describes the tutorial settings to JSON, finds a blackout look, supplies the components of a new
 * entry and builds the table of key constants. Constructing the config registers the component
 * types, so their tags are known before this object reads any data. The key table is made from the
 * config on each request, and UpdateScriptFiles hands a fresh one to the key generator.
 */
#include "tutorial/engine/TutorialsConfig.h"

#include <mutex>

#include "core/keys/KeyGenerateUtils.h"
#include "core/keys/TutorialKey.h"
#include "platform/json/JsonTypes.h"
#include "tutorial/engine/EntryKeyTable.h"
#include "tutorial/engine/RepeatableTutorialComponent.h"
#include "tutorial/engine/TutorialConditionComponent.h"
#include "tutorial/engine/TutorialSkipConditionComponent.h"
#include "tutorial/engine/TutorialTasksComponent.h"

namespace ZazeZode::Modules::Tutorial {

TutorialsConfig::TutorialsConfig() : BaseEntityConfig("TutorialsConfig") {
    RegisterTypes();
}

void TutorialsConfig::RegisterTypes() {
    // The flag is shared by the whole process, so the constructor and direct calls together run
    // the block once, even from several threads.
    static std::once_flag once;
    std::call_once(once, [] {
        Platform::JsonTypes<ITutorialComponent>::Register<TutorialConditionComponent>();
        Platform::JsonTypes<ITutorialComponent>::Register<TutorialSkipConditionComponent>();
        Platform::JsonTypes<ITutorialComponent>::Register<TutorialTasksComponent>();
        Platform::JsonTypes<ITutorialComponent>::Register<RepeatableTutorialComponent>();
    });
}

void TutorialsConfig::VisitFields(Platform::JsonFields& fields) {
    fields("IsEnabled", IsEnabled);
    fields("IsLoggingEnabled", IsLoggingEnabled);
    fields("KeysClassName", KeysClassName);
    fields("BlackoutContainers", BlackoutContainers);
    fields("Pointer", Pointer);
    fields("DialogBackground", DialogBackground);
    fields("FontAsset", FontAsset);
}

const TutorialBlackoutContainer* TutorialsConfig::GetBlackout(TutorialBlackoutType type) const {
    // The result points into BlackoutContainers, so changing that list can leave it dangling.
    for (const TutorialBlackoutContainer& container : BlackoutContainers) {
        if (container.BlackoutType == type) return &container;
    }
    return nullptr;
}

// Each call makes new components, so entries do not share them. RepeatableTutorialComponent is
// registered above but is not a default; an entry has it only when it is added.
std::vector<std::shared_ptr<ITutorialComponent>> TutorialsConfig::GetDefaultComponents() const {
    return {std::make_shared<TutorialConditionComponent>(),
            std::make_shared<TutorialTasksComponent>(),
            std::make_shared<TutorialSkipConditionComponent>()};
}

Core::KeyGenerateData TutorialsConfig::GetKeyGenerateData() const {
    return EntryKeyTable<Core::TutorialKey>(*this, KeysClassName);
}

void TutorialsConfig::UpdateScriptFiles() const {
    Core::KeyGenerateUtils::UpdateScriptFile(GetKeyGenerateData());
}

}  // namespace ZazeZode::Modules::Tutorial
