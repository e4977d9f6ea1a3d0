/*
 * Picks the bunker picture for the player's level, waits for it, then sets up the slot controllers
 * one after another. The task ends when the last of them is ready.
 */
#include "game/ui/peace/BunkerViewController.h"

#include <utility>

#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::UI::Peace {

void BunkerViewController::VisitFields(Platform::FieldVisitor& fields) {
    fields("bunkerView", bunkerView)("equipmentControllers", equipmentControllers);
}

void BunkerViewController::Inject(Platform::IObjectResolver& resolver) {
    progression_ = resolver.ResolveOptional<Board::ProgressionManager>();
    config_ = resolver.ResolveOptional<ZazeZode::Game::ProgressionConfig>();
}

Platform::Task<> BunkerViewController::Init() {
    // Keeps the component alive across the awaits below.
    auto keep = shared_from_this();
    // Without a progression manager the level counts as 1.
    const int level = progression_ ? progression_->Level() : 1;
    const ZazeZode::Game::CatViewData* row = nullptr;
    if (config_) {
        for (const auto& view : config_->CatViews) {
            // The last match in list order wins, so the rows need ascending levels: with rows for
            // 1, 5 and 10, level 7 takes the row for 5.
            if (view.Level <= level) row = &view;
        }
    }
    // Design data without a row for the level shows no bunker rather than a wrong one.
    if (Main::SkeletonOrImageController* picture = bunkerView.Get(); picture && row) {
        Platform::Task<> shown = picture->Init(row->SkeletonAsset);
        co_await std::move(shown);
    }
    for (const auto& ref : equipmentControllers) {
        if (BasePeaceEquipmentViewController* controller = ref.Get()) {
            Platform::Task<> init = controller->Init();
            co_await std::move(init);
        }
    }
}

}  // namespace Tarnwell::Game::UI::Peace
