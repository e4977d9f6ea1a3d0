/*
 * Keeps a button shut until one tutorial is completed, and signals the completion so that the
 * button can refresh. The state is read from the tutorial manager at each call.
 */
#include "game/ui/bottombar/TutorialLockContainer.h"

#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::UI::BottomBar {

void TutorialLockContainer::VisitFields(Platform::FieldVisitor& fields) {
    fields("tutorialKey", tutorialKey);
}

void TutorialLockContainer::Inject(Platform::IObjectResolver& resolver) {
    tutorialManager_ = resolver.ResolveOptional<ZazeZode::Core::ITutorialManager>();
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
}

bool TutorialLockContainer::IsLocked() const {
    // Without a tutorial manager the lock is open, the reverse of FeatureLockContainer, which
    // stays shut without its service.
    return tutorialManager_ && !tutorialManager_->IsTutorialCompleted(tutorialKey);
}

void TutorialLockContainer::Init() {
    if (!tutorialManager_ || !screenDisposables_) return;
    screenDisposables_->Disp().Add(tutorialManager_->OnTutorialCompleted().Subscribe(
        [this](const ZazeZode::Core::TutorialKey& key) {
            // Completions of other tutorials are ignored.
            if (key == tutorialKey) onStateChanged_.OnNext(true);
        }));
}

}  // namespace Tarnwell::UI::BottomBar
