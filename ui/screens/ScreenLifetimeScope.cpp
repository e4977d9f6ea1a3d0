#include "ui/screens/ScreenLifetimeScope.h"

#include "core/contracts/screens/IBaseScreen.h"
#include "core/contracts/screens/IScreenCalculator.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/Node.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/ScreenDisposables.h"
#include "ui/widgets/ScreenCalculator.h"

namespace ZazeZode::UI {

Platform::IObjectResolver& ScreenLifetimeScope::Build(Platform::IObjectResolver& parent,
                                                      Platform::Node* orderCanvas) {
    if (container_) container_->Dispose();
    BaseScreen* screen = GetComponent<BaseScreen>();
    Platform::CanvasScaler* scaler =
        orderCanvas != nullptr ? orderCanvas->GetComponent<Platform::CanvasScaler>() : nullptr;
    container_ = parent.CreateScope([&](Platform::ContainerBuilder& builder) {
        if (screen != nullptr) {
            builder.RegisterInstance(screen->SharedScreen()).As<Core::IBaseScreen>();
            builder.RegisterInstance(screen->DisposablesPtr());
        }
        builder.RegisterInstance(std::make_shared<ScreenCalculator>(scaler))
            .As<Core::IScreenCalculator>();
    });
    return *container_;
}

void ScreenLifetimeScope::OnDestroy() {
    if (container_) container_->Dispose();
    container_.reset();
}

}  // namespace ZazeZode::UI
