#pragma once

#include <memory>

#include "core/modules/SceneInjectAdapter.h"
#include "game/start/AppController.h"

namespace Tarnwell {

// Registers the game's controller as itself and as the framework's controller, for the loader
// screen and the services that ask for it. Not owned: the controller owns the scope that
// builds the container, so the container must not keep the controller alive.
class AppControllerInjectAdapter final : public ZazeZode::Core::SceneInjectAdapter {
public:
    explicit AppControllerInjectAdapter(std::weak_ptr<AppController> controller)
        : controller_(std::move(controller)) {}

    void Configure(Platform::ContainerBuilder& builder) override {
        const std::shared_ptr<AppController> controller = controller_.lock();
        if (!controller) return;
        builder
            .RegisterInstance(
                std::shared_ptr<AppController>(std::shared_ptr<void>(), controller.get()))
            .As<ZazeZode::Views::App::AppController>();
    }

private:
    std::weak_ptr<AppController> controller_;
};

}  // namespace Tarnwell
