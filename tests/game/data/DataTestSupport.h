#pragma once
// Runs config steps on a hand-driven loop, with the design data's registrations made: the
// board's and those around it, then the adventure's.

#include <string>

#include "common/utils/AsyncResult.h"
#include "core/composition/Registry.h"
#include "game/data/GameDataRegistration.h"
#include "game/data/battle/BattleDataRegistration.h"
#include "platform/async/Task.h"
#include "platform/json/Json.h"
#include "platform/log/LogCapture.h"
#include "tests/support/LoopFixture.h"

namespace ZazeZode::Game::Tests {

class DataTest : public TestSupport::LoopTest {
protected:
    void SetUp() override {
        GameDataRegistration::Register(registry_);
        Tarnwell::Game::Data::Battle::BattleDataRegistration::Register(registry_);
    }

    // A fresh object of every config of the design data.
    Core::ConfigSet MakeConfigs() const { return registry_.MakeConfigs(); }

    Common::Utils::AsyncResult<> Run(Platform::Task<Common::Utils::AsyncResult<>> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }
    // Fills a config from its text and initialises it, as the configs module does.
    template <class TConfig>
    Common::Utils::AsyncResult<> LoadAndInit(TConfig& config, const std::string& text) {
        config.LoadFromJSON(std::string_view(text));
        return Run(config.Init());
    }

    Core::Registry registry_;
    Platform::LogCapture log_;
};

}  // namespace ZazeZode::Game::Tests
