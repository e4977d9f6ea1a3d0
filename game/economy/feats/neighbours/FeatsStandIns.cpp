/*
 * Serves the battle manager interface from the saved battle level and the levels config, and
 * registers that class with the container.
 */
#include "game/economy/feats/neighbours/FeatsStandIns.h"

#include <memory>

#include "game/battle/model/BattleState.h"
#include "game/data/battle/levels/BattleLevelsConfig.h"
#include "game/economy/feats/neighbours/IBattleManager.h"

namespace Tarnwell::Game::Economy {

namespace {

// The row of the saved level index; past the last row, the last one.
class SavedBattleLevel final : public IBattleManager {
public:
    // Both services are held lazily, so they are fetched on use, not while this object is built.
    explicit SavedBattleLevel(Platform::IObjectResolver& resolver)
        : levels_(resolver.ResolveLazy<Data::Battle::BattleLevelsConfig>()),
          state_(resolver.ResolveLazy<Managers::Battle::BattleState>()) {}

    // The state is read on each call, so a new level shows without any update here.
    const Data::Battle::MainLevelData* LevelData() const override {
        return levels_->GetLevel(state_->Level());
    }

private:
    Platform::Lazy<Data::Battle::BattleLevelsConfig> levels_;
    Platform::Lazy<Managers::Battle::BattleState> state_;
};

}  // namespace

void RegisterFeatsStandIns(Platform::ContainerBuilder& builder) {
    builder.Register<SavedBattleLevel>().As<IBattleManager>();
}

}  // namespace Tarnwell::Game::Economy
