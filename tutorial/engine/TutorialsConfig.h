#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/configs/BaseEntityConfig.h"
#include "core/keys/KeyGenerateData.h"
#include "platform/assets/AssetReference.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/ITutorialComponent.h"
#include "tutorial/engine/TutorialBlackoutContainer.h"
#include "tutorial/engine/TutorialData.h"
#include "tutorial/engine/TutorialTitleData.h"

namespace ZazeZode::Modules::Tutorial {

// Every tutorial of the game, in authored order, which is the order in which they are
// considered; and the overlay's look. Step and condition records inside the entries name
// their classes in "$type" (registered through the task and condition registries).
class TutorialsConfig
    : public Core::BaseEntityConfig<TutorialTitleData, TutorialData, ITutorialComponent> {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial", TutorialsConfig, "ZazeZode.Modules.Tutorial")

public:
    TutorialsConfig();

    // When false no tutorial starts and every tutorial counts as completed.
    bool IsEnabled = true;
    // When true the controller writes its trace lines.
    bool IsLoggingEnabled = false;
    std::string KeysClassName = "TutorialKeys";
    std::vector<TutorialBlackoutContainer> BlackoutContainers;
    Platform::AssetReference Pointer;
    Platform::AssetReference DialogBackground;
    Platform::AssetReference FontAsset;

    std::string ConfigGroup() const override { return "Tutorial"; }

    // The first container of that strength; null when there is none.
    const TutorialBlackoutContainer* GetBlackout(TutorialBlackoutType type) const;

    // A new entry starts with show conditions, steps and skip conditions, in that order.
    std::vector<std::shared_ptr<ITutorialComponent>> GetDefaultComponents() const override;

    // Constants named by each entry's title, valued by its id.
    Core::KeyGenerateData GetKeyGenerateData() const;
    void UpdateScriptFiles() const;

    void VisitFields(Platform::JsonFields& fields) override;

    // The "$type" tags of the entries' components; safe to call more than once.
    static void RegisterTypes();
};

}  // namespace ZazeZode::Modules::Tutorial
