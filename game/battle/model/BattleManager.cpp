/*
 * Carries a campaign fight from the menus into the battle scene and back. StartBattle builds both
 * fighters, checks them and runs EnterBattle; an exception on the way leads to
 * RecoverFromFailedStart, which returns the player to the menus. After the fight EndBattle records
 * a win, and ShowMainScene unloads the scene and opens a menu screen. The steps share three
 * fields: starting_ blocks a second start, battleController_ answers whether a fight is running,
 * and audioHandle_ holds the current music loop. Both scene changes happen behind the loading
 * screen, which is closed last.
 */
#include "game/battle/model/BattleManager.h"

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/battle/model/equipments/EquipmentsManager.h"
#include "game/data/battle/stats/DamageStatInfo.h"
#include "game/data/battle/stats/HealthStatInfo.h"
#include "game/data/battle/stats/IStatWithValue.h"
#include "game/data/battle/units/ActionsComponent.h"
#include "game/data/battle/units/GenerationInfoComponent.h"
#include "game/data/keys/AudioKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/economy/feats/checkers/CompleteBattleLevelFeatChecker.h"
#include "platform/async/Delay.h"
#include "platform/async/Forget.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/Log.h"
#include "ui/screens/CoreOrderKeys.h"

namespace Tarnwell::Game::Managers::Battle {

namespace {

using ZazeZode::Game::AudioKeys;
using ZazeZode::Game::ScreenKeys;
using ZazeZode::UI::CoreOrderKeys;

const std::string& Tag() {
    static const std::string tag = Platform::LogTag("BattleManager");
    return tag;
}

// The row's component of that class as the row shares it; none without one.
template <class T>
std::shared_ptr<const T> ComponentOf(const Data::Battle::UnitData& row) {
    for (const std::shared_ptr<Data::Battle::IUnitComponent>& component : row.Components()) {
        if (auto typed = std::dynamic_pointer_cast<const T>(component)) return typed;
    }
    return nullptr;
}

std::vector<Data::Battle::ActionInfo> ActionsOf(const Data::Battle::UnitData& row) {
    const std::shared_ptr<const Data::Battle::ActionsComponent> actions =
        ComponentOf<Data::Battle::ActionsComponent>(row);
    // A row without the component gives an empty list, which CanFight later reports as a missing
    // attack.
    return actions ? actions->Actions : std::vector<Data::Battle::ActionInfo>();
}

template <class Stat>
bool Holds(const StatInfoList& stats) {
    for (const std::shared_ptr<StatInfo>& stat : stats) {
        if (dynamic_cast<const Stat*>(stat.get()) != nullptr) return true;
    }
    return false;
}

// A fighter without health, damage, an attack or a look would hold the battle for ever.
bool CanFight(const UnitInfo& unit, const std::string& who) {
    // Gathers every lack before answering, so one warning names them all: a hero without damage
    // and view gives "No battle: the hero has no Damage, a view".
    std::string missing;
    auto lacks = [&missing](const char* what) {
        missing += missing.empty() ? what : std::string(", ") + what;
    };
    if (!Holds<HealthStatInfo>(unit.Stats)) lacks("Health");
    if (!Holds<DamageStatInfo>(unit.Stats)) lacks("Damage");
    if (unit.ActionsInfo.empty()) lacks("an attack");
    if (!unit.UnitViewComponent) lacks("a view");
    if (missing.empty()) return true;
    Platform::Log::Warning(Tag() + "No battle: the " + who + " has no " + missing);
    return false;
}

}  // namespace

// The two configs and the saved state are resolved at once; the other services sit behind lazy
// handles until a method needs them.
BattleManager::BattleManager(Platform::IObjectResolver& resolver)
    : battleLevelsConfig_(resolver.Resolve<Data::Battle::BattleLevelsConfig>()),
      unitsConfig_(resolver.Resolve<Data::Battle::UnitsConfig>()),
      state_(resolver.Resolve<BattleState>()),
      equipmentsManager_(resolver.ResolveLazy<EquipmentsManager>()),
      featsChecker_(resolver.ResolveLazy<Board::IFeatsMilestoneCheckerService>()),
      screenSystem_(resolver.ResolveLazy<ZazeZode::Core::IScreenSystem>()),
      chronometerManager_(resolver.ResolveLazy<ZazeZode::Core::IChronometerManager>()),
      analytics_(resolver.ResolveLazy<ZazeZode::Game::IGameAnalyticsManager>()),
      audioSystem_(resolver.ResolveLazy<ZazeZode::Core::IAudioSystem>()),
      resolver_(resolver) {}

const Data::Battle::MainLevelData* BattleManager::LevelData() const {
    return battleLevelsConfig_->GetLevel(state_->Level());
}

bool BattleManager::IsBattleInProgress() const {
    // Covers the stretch of EnterBattle's awaits before battleController_ is set, when the
    // controller cannot yet answer for the fight.
    if (starting_) return true;
    const IBattleController* controller = Controller();
    return controller != nullptr && controller->IsRunning();
}

IBattleController* BattleManager::Controller() const {
    return dynamic_cast<IBattleController*>(battleController_.Get());
}

Platform::Task<> BattleManager::StartBattle() {
    if (IsBattleInProgress()) {
        Platform::Log::Warning(Tag() + "A battle is already starting or running");
        co_return;
    }
    // Both fighters are built and checked before anything changes, so a refused start leaves the
    // music, the time scale and the screens as they were.
    std::optional<UnitInfo> ally = CreateAllyUnitInfo();
    std::optional<UnitInfo> enemy = CreateEnemyUnitInfo();
    if (!ally || !enemy || !CanFight(*ally, "hero") || !CanFight(*enemy, "enemy")) co_return;

    starting_ = true;
    StopAudioLoop();
    // Applies the speed the player saved earlier; false keeps it from being written back to the
    // state.
    SetBattleSpeed(state_->BattleSpeed(), false);
    StartProgress progress;
    // C++ does not allow co_await inside a catch handler, so the handlers only note the text and
    // the recovery is awaited after them.
    std::string failure;
    try {
        Platform::Task<> enter = EnterBattle(std::move(*ally), std::move(*enemy), progress);
        co_await enter;
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "unknown failure";
    }
    starting_ = false;
    if (failure.empty()) co_return;
    Platform::Task<> recover = RecoverFromFailedStart(failure, progress);
    co_await recover;
}

Platform::Task<> BattleManager::EnterBattle(UnitInfo ally, UnitInfo enemy,
                                            StartProgress& progress) {
    const std::shared_ptr<ZazeZode::Core::IScreenSystem> screens = screenSystem_.Get();
    Platform::Task<std::shared_ptr<ZazeZode::Core::IBaseScreen>> loading =
        screens->ShowScreen(ScreenKeys::LoadingOrder::Loading, true);
    co_await loading;

    const std::shared_ptr<Platform::SceneManager> scenes =
        resolver_.ResolveOptional<Platform::SceneManager>();
    if (!scenes) throw std::runtime_error("no scenes to load the battle scene into");
    Platform::Scene* battle = scenes->ActiveScene();
    // When the battle scene is already the active one, closing the menus, loading and waiting are
    // all skipped.
    if (battle == nullptr || battle->BuildIndex() != BattleSceneBuildIndex) {
        Platform::Task<> close =
            screens->CloseAllScreens({CoreOrderKeys::MainOrder, CoreOrderKeys::AlertOrder}, false);
        // Noted before the await, so a close that fails halfway still makes the recovery reopen a
        // menu screen.
        progress.mainScreensClosed = true;
        co_await close;
        Platform::Task<Platform::Scene*> load =
            scenes->LoadSceneAsync(BattleSceneBuildIndex, Platform::LoadSceneMode::Additive);
        battle = co_await load;
        if (battle == nullptr) throw std::runtime_error("the battle scene did not load");
        Platform::Task<bool> wait = Platform::Delay(0.5);
        co_await wait;
        // The scene may have been unloaded during the half second, so the pointer is only compared
        // with a fresh lookup before it is used again.
        if (BattleScene() != battle) throw std::runtime_error("the battle scene went away");
        scenes->SetActiveScene(*battle);
    }

    // The root count is checked first, since an empty scene has no root 0 to ask.
    IBattleController* controller =
        battle->RootCount() > 0 ? battle->Root(0).GetComponent<IBattleController>() : nullptr;
    if (controller == nullptr) {
        throw std::runtime_error("the battle scene's first root has no BattleController");
    }
    // Stored before the controller starts, so that IsBattleInProgress can ask it as soon as
    // starting_ is cleared.
    battleController_ = dynamic_cast<Platform::Component*>(controller);
    std::vector<UnitInfo> units;
    // The hero goes in first and the enemy second.
    units.push_back(std::move(ally));
    units.push_back(std::move(enemy));
    Platform::Task<> start = controller->StartBattle(std::move(units));
    co_await start;

    Platform::Task<std::shared_ptr<ZazeZode::Core::IBaseScreen>> battleScreen =
        screens->ShowScreen(ScreenKeys::MainOrder::Battle, true);
    co_await battleScreen;
    Platform::Forget(screens->CloseScreen(ScreenKeys::LoadingOrder::Loading, true));
    // The handle must be kept, as StopAudioLoop stops whichever loop it names.
    audioHandle_ = audioSystem_->PlayLoop(AudioKeys::Music::Battle, 1.0f, 1.0f);
}

Platform::Task<> BattleManager::RecoverFromFailedStart(const std::string& failure,
                                                       const StartProgress& progress) {
    Platform::Log::Error(Tag() + "The battle could not start: " + failure);
    chronometerManager_->SetTimeScale(1.0f);
    const std::shared_ptr<Platform::SceneManager> scenes =
        resolver_.ResolveOptional<Platform::SceneManager>();
    // The menus need restoring if EnterBattle began closing them or if a battle scene has to be
    // unloaded here. If it failed before either, for instance while showing the loading screen,
    // the menus are still open and only the loading screen is closed.
    bool leftMainScreens = progress.mainScreensClosed;
    // Its controller goes with it, and with the controller any world it started.
    if (Platform::Scene* battle = BattleScene(); battle != nullptr && scenes) {
        scenes->UnloadScene(*battle);
        leftMainScreens = true;
    }
    const std::shared_ptr<ZazeZode::Core::IScreenSystem> screens = screenSystem_.Get();
    if (leftMainScreens) {
        // Where a battle's end brings the player back to, over whatever the battle showed.
        Platform::Task<> close = screens->CloseAllScreens({CoreOrderKeys::MainOrder}, true);
        co_await close;
        Platform::Task<std::shared_ptr<ZazeZode::Core::IBaseScreen>> show =
            screens->ShowScreen(ScreenKeys::MainOrder::Equipments, true);
        co_await show;
    }
    Platform::Forget(screens->CloseScreen(ScreenKeys::LoadingOrder::Loading, true));
    audioHandle_ = audioSystem_->PlayLoop(AudioKeys::Music::Main_music, 1.0f, 1.0f);
}

Platform::Task<> BattleManager::EndBattle(BattleResult result) {
    // Normal time returns after a win or a loss, while the saved speed stays and is applied again
    // by the next StartBattle.
    chronometerManager_->SetTimeScale(1.0f);
    if (result == BattleResult::Win) {
        // The order matters: winning level 4 reports 4 to analytics, then stores 5, and the feat
        // check runs with the new level in place. A loss changes none of this, so the same level
        // is fought again.
        analytics_->SendAdventure(state_->Level());
        state_->SetLevel(state_->Level() + 1);
        featsChecker_->CheckFeat(std::make_shared<Economy::CompleteBattleLevelFeatChecker>());
    }
    co_return;
}

Platform::Task<> BattleManager::ShowMainScene(
    ZazeZode::Core::ScreenKey screenKey,
    std::shared_ptr<const ZazeZode::Core::IScreenParams> params) {
    const std::shared_ptr<ZazeZode::Core::IScreenSystem> screens = screenSystem_.Get();
    Platform::Task<std::shared_ptr<ZazeZode::Core::IBaseScreen>> loading =
        screens->ShowScreen(ScreenKeys::LoadingOrder::Loading, true);
    co_await loading;
    Platform::Task<bool> wait = Platform::Delay(0.5);
    co_await wait;
    Platform::Task<> close = screens->CloseAllScreens({CoreOrderKeys::MainOrder}, false);
    co_await close;
    const std::shared_ptr<Platform::SceneManager> scenes =
        resolver_.ResolveOptional<Platform::SceneManager>();
    // The scene goes only after the main screens are closed; without a battle scene the method
    // simply moves on to the requested screen.
    if (Platform::Scene* battle = BattleScene(); battle != nullptr && scenes) {
        scenes->UnloadScene(*battle);
    }
    Platform::Task<std::shared_ptr<ZazeZode::Core::IBaseScreen>> show =
        screens->ShowScreen(std::move(screenKey), true, std::move(params));
    co_await show;
    Platform::Forget(screens->CloseScreen(ScreenKeys::LoadingOrder::Loading, true));
    audioHandle_ = audioSystem_->PlayLoop(AudioKeys::Music::Main_music, 1.0f, 1.0f);
}

void BattleManager::ChangeBattleSpeed() {
    // Switches between two speeds and saves the choice: 1 becomes 2, and a value above 1 goes back
    // to 1.
    SetBattleSpeed(BattleSpeed() > 1.0f ? 1.0f : 2.0f, true);
}

void BattleManager::SetBattleSpeed(float speed, bool isPersistent) {
    if (isPersistent) state_->SetSpeed(speed);
    chronometerManager_->SetTimeScale(speed);
}

void BattleManager::StopAudioLoop() {
    audioSystem_->StopLoop(audioHandle_, 0.0f, 0.0f);
}

std::optional<UnitInfo> BattleManager::CreateAllyUnitInfo() const {
    // Without a hero row there is no fighter, and StartBattle returns before changing anything.
    const Data::Battle::UnitData* row = unitsConfig_->Get(unitsConfig_->HeroId);
    if (row == nullptr) return std::nullopt;
    const std::shared_ptr<EquipmentsManager> equipments = equipmentsManager_.Get();
    return UnitInfo(ComponentOf<Data::Battle::ViewComponent>(*row), equipments->GetTotalStats(),
                    equipments->GetTotalAdditionalStats(), ActionsOf(*row), true);
}

std::optional<UnitInfo> BattleManager::CreateEnemyUnitInfo() const {
    const Data::Battle::MainLevelData* level = LevelData();
    if (level == nullptr) {
        Platform::Log::Error(Tag() + "No campaign level to fight");
        return std::nullopt;
    }
    const Data::Battle::UnitData* row = unitsConfig_->Get(level->UnitId);
    if (row == nullptr) return std::nullopt;
    const std::int32_t enemyLevel = level->EnemyLevel;
    // Counts the levels above the first, so a level 1 enemy keeps its base values. At level 4 a
    // stat of 100 with multiplier 5 becomes 100 + 5 * 3 = 115.
    const auto steps = static_cast<float>(enemyLevel - 1);
    StatInfoList stats;
    StatInfoList additionalStats;
    // A row without this component leaves both lists empty, and CanFight then turns the enemy down
    // for lack of health and damage.
    if (const std::shared_ptr<const Data::Battle::GenerationInfoComponent> generation =
            ComponentOf<Data::Battle::GenerationInfoComponent>(*row)) {
        for (const Data::Battle::GenerationStatData& entry : generation->Stats) {
            const auto* withValue =
                dynamic_cast<const Data::Battle::IStatWithValue*>(entry.StatData.get());
            // Entries whose stat carries no plain value, or that have no stat at all, are passed
            // over, as there is no base to raise.
            if (withValue == nullptr) continue;
            stats.push_back(
                withValue->GenerateStatWithValue(withValue->GetValue() + entry.Multiplier * steps));
        }
        for (const Data::Battle::GenerationStatData& entry : generation->AdditionalStats) {
            if (!entry.StatData) continue;
            // Here the level gives a factor and not a sum: level 1 passes 1, as zero steps would
            // make it 0, and level 5 with multiplier 0.5 passes 0.5 * 4 = 2.
            const float m = enemyLevel == 1 ? 1.0f : entry.Multiplier * steps;
            if (std::shared_ptr<StatInfo> stat = entry.StatData->GenerateStatInfo(m)) {
                additionalStats.push_back(std::move(stat));
            }
        }
    }
    return UnitInfo(ComponentOf<Data::Battle::ViewComponent>(*row), std::move(stats),
                    std::move(additionalStats), ActionsOf(*row), false);
}

// Finds the scene by its build index whether or not it is the active one; null means there is no
// scene manager or no such scene, and callers check for it before unloading.
Platform::Scene* BattleManager::BattleScene() const {
    const std::shared_ptr<Platform::SceneManager> scenes =
        resolver_.ResolveOptional<Platform::SceneManager>();
    return scenes ? scenes->FindSceneByBuildIndex(BattleSceneBuildIndex) : nullptr;
}

}  // namespace Tarnwell::Game::Managers::Battle
