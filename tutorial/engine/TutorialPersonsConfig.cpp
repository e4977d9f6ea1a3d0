/*
 * Sets up the config of tutorial characters: constructing it registers the component types its
 * data may hold, and the key methods turn its entries into a generated script of constants.
 */
#include "tutorial/engine/TutorialPersonsConfig.h"

#include <mutex>

#include "core/keys/KeyGenerateUtils.h"
#include "core/keys/TutorialPersonKey.h"
#include "platform/json/JsonTypes.h"
#include "tutorial/engine/EntryKeyTable.h"
#include "tutorial/engine/PersonAssetComponent.h"
#include "tutorial/engine/PersonSpriteComponent.h"

namespace ZazeZode::Modules::Tutorial {

TutorialPersonsConfig::TutorialPersonsConfig() : BaseEntityConfig("TutorialPersonsConfig") {
    RegisterTypes();
}

void TutorialPersonsConfig::RegisterTypes() {
    // The flag is a function static, so all instances and direct callers share it and the
    // registration runs once however many configs are built.
    static std::once_flag once;
    std::call_once(once, [] {
        Platform::JsonTypes<ITutorialPersonComponent>::Register<PersonAssetComponent>();
        Platform::JsonTypes<ITutorialPersonComponent>::Register<PersonSpriteComponent>();
    });
}

Core::KeyGenerateData TutorialPersonsConfig::GetKeyGenerateData() const {
    return EntryKeyTable<Core::TutorialPersonKey>(*this, KeysClassName);
}

void TutorialPersonsConfig::UpdateScriptFiles() const {
    Core::KeyGenerateUtils::UpdateScriptFile(GetKeyGenerateData());
}

}  // namespace ZazeZode::Modules::Tutorial
