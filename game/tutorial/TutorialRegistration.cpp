#include "game/tutorial/TutorialRegistration.h"

#include "game/tutorial/GameTutorialTypes.h"
#include "tutorial/module/ITutorialTypesProvider.h"

namespace Tarnwell::UI::Tutorial {

void TutorialRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Type<Game::Data::Tutorial::GameTutorialTypes,
                  ZazeZode::Modules::Tutorial::ITutorialTypesProvider>();
}

}  // namespace Tarnwell::UI::Tutorial
