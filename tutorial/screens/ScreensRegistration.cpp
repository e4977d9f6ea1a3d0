/*
 * Enters the overlay's component classes with the registry, then the tutorial screen itself, tying
 * its key to a name, an order key and the path of its prefab.
 */
#include "tutorial/screens/ScreensRegistration.h"

#include "tutorial/screens/ImageTutorialPerson.h"
#include "tutorial/screens/ImageTutorialPointerAnimation.h"
#include "tutorial/screens/PokePointerAnimation.h"
#include "tutorial/screens/TutorialAssetsController.h"
#include "tutorial/screens/TutorialBlackoutController.h"
#include "tutorial/screens/TutorialScreen.h"
#include "tutorial/screens/TutorialScreenKeys.h"
#include "ui/screens/CoreOrderKeys.h"

namespace ZazeZode::Modules::Tutorial::Screens {

// Keeps no state of its own: the result lies wholly in the registry passed in, and the Component
// calls chain on what each one returns.
void ScreensRegistration::Register(Core::Registry& registry) {
    registry.Component<TutorialScreen>()
        .Component<TutorialBlackoutController>()
        .Component<TutorialAssetsController>()
        .Component<ImageTutorialPointerAnimation>()
        .Component<PokePointerAnimation>()
        .Component<ImageTutorialPerson>();
    registry.Screen(TutorialScreenKeys::TutorialOrder::Tutorial, "Tutorial",
                    UI::CoreOrderKeys::TutorialOrder, "prefabs/tutorial/TutorialScreen");
}

}  // namespace ZazeZode::Modules::Tutorial::Screens
