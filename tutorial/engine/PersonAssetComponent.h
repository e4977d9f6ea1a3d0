#pragma once

#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/TutorialPersonComponent.h"

namespace ZazeZode::Modules::Tutorial {

// The view of the character that the overlay puts beside a dialog.
class PersonAssetComponent : public TutorialPersonComponent {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial", PersonAssetComponent, "ZazeZode.Modules.Tutorial")

public:
    Platform::AssetReference Asset;

    std::string Title() const override { return "Ассет персонажа"; }
    void VisitFields(Platform::JsonFields& fields) override { fields("Asset", Asset); }
};

}  // namespace ZazeZode::Modules::Tutorial
