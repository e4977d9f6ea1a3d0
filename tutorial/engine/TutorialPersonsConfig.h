#pragma once

#include <string>

#include "core/configs/BaseEntityConfig.h"
#include "core/keys/KeyGenerateData.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/ITutorialPersonComponent.h"
#include "tutorial/engine/TutorialPersonData.h"
#include "tutorial/engine/TutorialPersonTitleData.h"

namespace ZazeZode::Modules::Tutorial {

// The characters of the tutorial dialogs.
class TutorialPersonsConfig
    : public Core::BaseEntityConfig<TutorialPersonTitleData, TutorialPersonData,
                                    ITutorialPersonComponent> {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial", TutorialPersonsConfig, "ZazeZode.Modules.Tutorial")

public:
    TutorialPersonsConfig();

    std::string KeysClassName = "TutorialPersonKeys";

    std::string ConfigGroup() const override { return "Tutorial"; }

    // Constants named by each entry's title, valued by its id.
    Core::KeyGenerateData GetKeyGenerateData() const;
    void UpdateScriptFiles() const;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("KeysClassName", KeysClassName);
    }

    // The "$type" tags of the characters' components; safe to call more than once.
    static void RegisterTypes();
};

}  // namespace ZazeZode::Modules::Tutorial
