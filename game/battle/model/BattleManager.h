#pragma once
// The adventure's battles, game-wide: builds both fighters, takes the player from the game
// scene into the battle scene (build index 2, loaded beside it) and back, and keeps the
// campaign progress and the chosen battle speed. The fight itself belongs to the battle
// scene's controller.
//
// A start that cannot build both fighters starts nothing; a start that fails later puts the
// game back as it was before (time scale 1, no battle scene, the loading screen closed, the
// equipment screen and the main music).

#include <memory>
#include <optional>
#include <string>

#include "core/contracts/app/IManager.h"
#include "core/contracts/audio/IAudioSystem.h"
#include "core/contracts/chronometer/IChronometerManager.h"
#include "core/contracts/screens/IScreenParams.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "core/keys/ScreenKey.h"
#include "game/battle/model/BattleResult.h"
#include "game/battle/model/BattleState.h"
#include "game/battle/model/IBattleController.h"
#include "game/battle/model/UnitInfo.h"
#include "game/board/model/neighbours/IFeatsMilestoneCheckerService.h"
#include "game/data/battle/levels/BattleLevelsConfig.h"
#include "game/data/battle/units/UnitsConfig.h"
#include "game/economy/IGameAnalyticsManager.h"
#include "game/economy/feats/neighbours/IBattleManager.h"
#include "platform/async/Task.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"

namespace Platform {
class Scene;
}

namespace Tarnwell::Game::Managers::Battle {

class EquipmentsManager;

class BattleManager final : public ZazeZode::Core::IManager, public Economy::IBattleManager {
    BUNKER_TYPE("Tarnwell.Game.Managers.Battle", BattleManager, "Tarnwell.Runtime")

public:
    static constexpr int BattleSceneBuildIndex = 2;

    explicit BattleManager(Platform::IObjectResolver& resolver);

    float BattleSpeed() const { return state_->BattleSpeed(); }
    // The level to fight: the saved index's row, past the last row the last one; none
    // without rows.
    const Data::Battle::MainLevelData* LevelData() const override;

    // Ends when the battle runs and the battle screen shows, or at once when the fighters
    // cannot fight or a battle is already starting or running (both logged).
    Platform::Task<> StartBattle();
    // Books the result: time scale 1; a win raises the saved level (analytics, feats).
    Platform::Task<> EndBattle(BattleResult result);
    // Leaves the battle scene for the game scene and shows the screen.
    Platform::Task<> ShowMainScene(ZazeZode::Core::ScreenKey screenKey,
                                   std::shared_ptr<const ZazeZode::Core::IScreenParams> params);
    // 1 becomes 2, anything above 1 becomes 1; stored.
    void ChangeBattleSpeed();
    void SetBattleSpeed(float speed, bool isPersistent);
    void StopAudioLoop();

    // None when the unit row or the level is missing (logged).
    std::optional<UnitInfo> CreateAllyUnitInfo() const;
    std::optional<UnitInfo> CreateEnemyUnitInfo() const;

    // A start is under way, or a battle's world runs.
    bool IsBattleInProgress() const;

private:
    struct StartProgress {
        bool mainScreensClosed = false;
    };

    Platform::Task<> EnterBattle(UnitInfo ally, UnitInfo enemy, StartProgress& progress);
    // Puts the game back after a start that failed on the way.
    Platform::Task<> RecoverFromFailedStart(const std::string& failure,
                                            const StartProgress& progress);
    Platform::Scene* BattleScene() const;

    std::shared_ptr<const Data::Battle::BattleLevelsConfig> battleLevelsConfig_;
    std::shared_ptr<const Data::Battle::UnitsConfig> unitsConfig_;
    std::shared_ptr<BattleState> state_;
    Platform::Lazy<EquipmentsManager> equipmentsManager_;
    Platform::Lazy<Board::IFeatsMilestoneCheckerService> featsChecker_;
    Platform::Lazy<ZazeZode::Core::IScreenSystem> screenSystem_;
    Platform::Lazy<ZazeZode::Core::IChronometerManager> chronometerManager_;
    Platform::Lazy<ZazeZode::Game::IGameAnalyticsManager> analytics_;
    Platform::Lazy<ZazeZode::Core::IAudioSystem> audioSystem_;
    Platform::IObjectResolver& resolver_;
    int audioHandle_ = 0;
    bool starting_ = false;
    // The battle scene's controller, as a component so that a destroyed scene reads as none.
    Platform::ComponentRef<Platform::Component> battleController_;
    IBattleController* Controller() const;
};

}  // namespace Tarnwell::Game::Managers::Battle
