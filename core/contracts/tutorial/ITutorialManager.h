#pragma once

#include <string>

#include "core/contracts/app/IManager.h"
#include "core/keys/TutorialKey.h"
#include "platform/reactive/Observable.h"

namespace ZazeZode::Core {

// The tutorial service as the rest of the game sees it: which tutorials are completed, which
// one runs, and the signal that something a tutorial's conditions may depend on has changed.
class ITutorialManager : public IManager {
public:
    // The key of every tutorial as it is marked completed (or skipped).
    virtual Platform::Observable<TutorialKey> OnTutorialCompleted() const = 0;
    // The master switch of the design data: false starts no tutorial.
    virtual bool IsEnabled() const = 0;
    // The id of the running tutorial; empty while none has run.
    virtual std::string TutorialInProgress() const = 0;
    // Asks the tutorial to check again which tutorial to start.
    virtual void AddConditionParams() = 0;
    // True when the first configured tutorial is done, or has no saved progress.
    virtual bool IsFirstTutorialCompleted() const = 0;
    // True when tutorials are off, the key is empty, or the tutorial has no saved progress
    // or is completed.
    virtual bool IsTutorialCompleted(const TutorialKey& key) const = 0;
};

}  // namespace ZazeZode::Core
