#pragma once
// A start whose tutorial is already completed, for program runs that test something else: a
// manager that starts after every other one marks every tutorial of the design data
// completed in the saved progress, before the first screen asks for a tutorial.

#include <memory>

#include "common/utils/AsyncResult.h"
#include "core/contracts/app/IManager.h"
#include "core/modules/SceneInjectAdapter.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/di/IObjectResolver.h"
#include "tutorial/engine/TutorialState.h"
#include "tutorial/engine/TutorialsConfig.h"

namespace TestSupport {

class CompletedTutorialStart final : public ZazeZode::Core::IManager {
public:
    explicit CompletedTutorialStart(Platform::IObjectResolver& resolver)
        : config_(resolver.Resolve<ZazeZode::Modules::Tutorial::TutorialsConfig>()),
          state_(resolver.Resolve<ZazeZode::Modules::Tutorial::TutorialState>()) {}

    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> Init() override {
        for (const auto& entry : config_->DataList()) {
            if (!entry.EntityData()) continue;
            const std::string& id = entry.EntityData()->Id();
            if (state_->GetTutorialSaveData(id) == nullptr) {
                state_->TutorialSaveList.emplace(id,
                                                 ZazeZode::Modules::Tutorial::TutorialSaveData(id));
            }
            state_->SetCompleted(id, true);
        }
        co_return ZazeZode::Common::Utils::AsyncResult<>();
    }

private:
    std::shared_ptr<const ZazeZode::Modules::Tutorial::TutorialsConfig> config_;
    std::shared_ptr<ZazeZode::Modules::Tutorial::TutorialState> state_;
};

class CompletedTutorialAdapter final : public ZazeZode::Core::SceneInjectAdapter {
public:
    void Configure(Platform::ContainerBuilder& builder) override {
        builder.Register<CompletedTutorialStart>().As<ZazeZode::Core::IManager>();
    }
};

}  // namespace TestSupport
