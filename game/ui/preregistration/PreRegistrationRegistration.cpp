/*
 * Makes the screen and its opener known to the registry, then ties the screen key to its name,
 * order key and prefab.
 */
#include "game/ui/preregistration/PreRegistrationRegistration.h"

#include "game/data/keys/GameOrderKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/ui/preregistration/PreRegistrationBonusOpener.h"
#include "game/ui/preregistration/PreRegistrationBonusScreen.h"

namespace Tarnwell::Game::UI {

void PreRegistrationRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Component<PreRegistrationBonusScreen>().Component<PreRegistrationBonusOpener>();
    // The opener asks for the screen by this same key, so the two must change together.
    registry.Screen(ZazeZode::Game::ScreenKeys::PreRegisterBonus::PreRegistration,
                    "PreRegistration", ZazeZode::Game::GameOrderKeys::PreRegisterBonus,
                    "prefabs/screens/PreRegistrationBonusScreen");
}

}  // namespace Tarnwell::Game::UI
