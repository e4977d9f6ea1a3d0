#pragma once
// The adventure's types as the game registers them, over a content folder's configs and the
// stand-ins of the services around them, on a main loop of their own: summons, the hero's
// totals and both fighters of the level saved, without screens, scenes or sound. Used by the
// battle fuzz test and the battle benchmarks.

#include <filesystem>
#include <memory>
#include <utility>

#include "core/composition/ConfigSet.h"
#include "core/composition/Registry.h"
#include "core/configs/ConfigsFolder.h"
#include "core/configs/ConfigsManager.h"
#include "game/battle/BattleRegistration.h"
#include "game/battle/model/BattleManager.h"
#include "game/battle/model/BattleState.h"
#include "game/battle/model/equipments/EquipmentsManager.h"
#include "game/battle/model/hero/HeroState.h"
#include "game/battle/model/neighbours/BattleStandIns.h"
#include "game/battle/model/tool/GenerationToolState.h"
#include "game/data/GameDataRegistration.h"
#include "game/data/battle/BattleDataRegistration.h"
#include "platform/async/MainLoop.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "tests/support/NoOffers.h"
#include "tests/support/NoQuests.h"

namespace TestSupport {

class ContentAdventure {
public:
    explicit ContentAdventure(const std::filesystem::path& content)
        : configs(Configs()), scope_(loop_) {
        loaded =
            LoadConfigs(loop_, std::make_shared<ZazeZode::Core::ConfigsFolder>(content), configs);
        using namespace Tarnwell::Game::Managers::Battle;
        Platform::ContainerBuilder builder;
        configs.Register(builder);
        RegisterNoOffers(builder);
        RegisterNoQuests(builder);
        RegisterBattleStandIns(builder);
        ZazeZode::Core::Registry adventure;
        BattleRegistration::Register(adventure);
        adventure.RegisterTypes(builder);
        container_ = builder.Build();
        equipments = container_->Resolve<EquipmentsManager>();
        battles = container_->Resolve<BattleManager>();
        battleState = container_->Resolve<BattleState>();
        toolState = container_->Resolve<GenerationToolState>();
        heroState = container_->Resolve<HeroState>();
    }

    // A fresh object of each of the adventure's configs, with the design data's "$type" tags
    // registered.
    static ZazeZode::Core::ConfigSet Configs() {
        ZazeZode::Core::Registry designData;
        ZazeZode::Game::GameDataRegistration::Register(designData);
        ZazeZode::Core::Registry battle;
        Tarnwell::Game::Data::Battle::BattleDataRegistration::Register(battle);
        return battle.MakeConfigs();
    }

    // Reads the texts into the configs and initialises them, as start-up does.
    static bool LoadConfigs(Platform::MainLoop& loop,
                            std::shared_ptr<ZazeZode::Core::IConfigsModule> texts,
                            const ZazeZode::Core::ConfigSet& configs) {
        ZazeZode::Core::ConfigsManager manager(std::move(texts), configs.Configs(),
                                               configs.JsonConfigs());
        Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> init = manager.Init();
        loop.RunUntil([&] { return init.IsCompleted(); }, 0.0, 5000);
        return init.IsCompleted() && init.Result().Success();
    }

    // The adventure's configs (configs.Get<UnitsConfig>(), ...), loaded and initialised when
    // loaded holds.
    ZazeZode::Core::ConfigSet configs;
    bool loaded = false;
    std::shared_ptr<Tarnwell::Game::Managers::Battle::EquipmentsManager> equipments;
    std::shared_ptr<Tarnwell::Game::Managers::Battle::BattleManager> battles;
    std::shared_ptr<Tarnwell::Game::Managers::Battle::BattleState> battleState;
    std::shared_ptr<Tarnwell::Game::Managers::Battle::GenerationToolState> toolState;
    std::shared_ptr<Tarnwell::Game::Managers::Battle::HeroState> heroState;

private:
    Platform::MainLoop loop_{2};
    Platform::MainLoop::Scope scope_;
    std::shared_ptr<Platform::Container> container_;
};

}  // namespace TestSupport
