#pragma once

#include <memory>

#include "platform/di/Container.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Component.h"
#include "platform/types/TypeName.h"

namespace Platform {
class Node;
}

namespace ZazeZode::UI {

// The child injection scope of one screen, beside its BaseScreen on the view: the screen
// (as itself and IBaseScreen), its ScreenDisposables, and a ScreenCalculator of the order
// canvas the view stands in (as IScreenCalculator). The widgets of the view are injected
// from it.
class ScreenLifetimeScope final : public Platform::Component {
    BUNKER_TYPE("ZazeZode.UI", ScreenLifetimeScope, "ZazeZode.UI")

public:
    // orderCanvas: the node whose canvas scaler the calculator reads; the view's parent once
    // it is placed. A scope built before is disposed.
    Platform::IObjectResolver& Build(Platform::IObjectResolver& parent,
                                     Platform::Node* orderCanvas);
    // Null before Build.
    Platform::IObjectResolver* Resolver() const { return container_.get(); }

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<Platform::Container> container_;
};

}  // namespace ZazeZode::UI
