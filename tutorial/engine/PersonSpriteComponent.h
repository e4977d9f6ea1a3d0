#pragma once

#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/TutorialPersonComponent.h"

namespace ZazeZode::Modules::Tutorial {

// The character's portrait, for the tools.
class PersonSpriteComponent : public TutorialPersonComponent {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial", PersonSpriteComponent, "ZazeZode.Modules.Tutorial")

public:
    Platform::AssetReference Sprite;

    std::string Title() const override { return "Иконка персонажа"; }
    void VisitFields(Platform::JsonFields& fields) override { fields("Sprite", Sprite); }
};

}  // namespace ZazeZode::Modules::Tutorial
