/*
 * Numbers a fixed row of level items and places a slider at the current one. GetLevels sizes the
 * window by the count of items, LevelWindow works out the numbers, and Init hands them out and
 * then asks each item for its state.
 */
#include "game/battle/screens/AdventureLevelsController.h"

#include "game/battle/model/BattleManager.h"
#include "game/data/battle/levels/BattleLevelsConfig.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::Battle {

void AdventureLevelsController::VisitFields(Platform::FieldVisitor& fields) {
    fields("slider", slider)("levelItems", levelItems);
}

void AdventureLevelsController::Inject(Platform::IObjectResolver& resolver) {
    resolver_ = &resolver;
    battleManager_ = resolver.Resolve<Managers::Battle::BattleManager>();
    battleLevelsConfig_ = resolver.Resolve<Data::Battle::BattleLevelsConfig>();
}

std::vector<std::int32_t> AdventureLevelsController::LevelWindow(std::int32_t current,
                                                                 std::int32_t count,
                                                                 std::int32_t last) {
    std::vector<std::int32_t> levels;
    if (count <= 0) return levels;
    const std::int32_t half = count / 2;
    std::int32_t first = 1;
    // For count 5 and last 20, half is 2. Current 3 or lower keeps first at 1 and gives 1 to 5;
    // current 10 gives 8 to 12; current 19 is too near the end to be centred and gives 16 to 20.
    if (current > half + 1) first = current < last - half ? current - half : last - count + 1;
    levels.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) levels.push_back(first + i);
    return levels;
}

std::vector<std::int32_t> AdventureLevelsController::GetLevels() const {
    const Data::Battle::MainLevelData* current = battleManager_->LevelData();
    // The back entry is taken as the end of the campaign, so Levels has to be sorted by number.
    const std::int32_t last =
        battleLevelsConfig_->Levels.empty() ? 0 : battleLevelsConfig_->Levels.back().Level;
    return LevelWindow(current ? current->Level : 1, static_cast<std::int32_t>(levelItems.size()),
                       last);
}

Platform::Task<> AdventureLevelsController::Init() {
    const std::vector<std::int32_t> numbers = GetLevels();
    int currentIndex = -1;
    for (std::size_t i = 0; i < levelItems.size(); ++i) {
        LevelItemController* item = levelItems[i].Get();
        if (item == nullptr) continue;
        // The items get their services here, before Init asks them to work out their state.
        if (resolver_ != nullptr) Platform::InjectHierarchy(item->GetNode(), *resolver_);
        item->Init(numbers[i]);
        // The first current item wins. Empty slots are skipped but still count in the index, so
        // the slider matches the positions in the row.
        if (item->State() == LevelState::Current && currentIndex < 0) {
            currentIndex = static_cast<int>(i);
        }
    }
    if (Platform::Slider* bar = slider.Get()) {
        const std::size_t count = levelItems.size();
        if (currentIndex >= 0 && count > 1) {
            // Index 2 of five items gives 2 / 4 = 0.5, which suits a slider running from 0 to 1.
            // The count test avoids a division by zero; a single item or a row without a current
            // level fills the bar.
            bar->SetValue(static_cast<float>(currentIndex) / static_cast<float>(count - 1));
        } else {
            bar->SetValue(bar->MaxValue());
        }
    }
    co_return;
}

}  // namespace Tarnwell::Game::Battle
