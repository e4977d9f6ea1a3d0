/*
 * Chooses the creature row for a level, loads its skeleton asset and plays it in a loop on the
 * given graphic. ViewOf makes the choice and Load does the rest, keeping the asset handle in the
 * view.
 */
#include "game/ui/level/BunkerCreatureView.h"

#include <memory>
#include <utility>

#include "platform/assets/AssetManager.h"

namespace Tarnwell::Game::UI {

// The last match wins, so the rows need rising levels for the nearest one to be found: with rows
// at 1, 5 and 10, level 7 gives row 5 and level 0 gives null. The result points into the config.
const ZazeZode::Game::CatViewData* BunkerCreatureView::ViewOf(
    const ZazeZode::Game::ProgressionConfig& config, int level) {
    const ZazeZode::Game::CatViewData* found = nullptr;
    for (const ZazeZode::Game::CatViewData& row : config.CatViews) {
        if (row.Level <= level) found = &row;
    }
    return found;
}

Platform::Task<> BunkerCreatureView::Load(
    Platform::AssetManager* assets, const ZazeZode::Game::ProgressionConfig* config, int level,
    Platform::ComponentRef<Platform::SkeletonGraphic> graphic) {
    if (assets == nullptr || config == nullptr) co_return;
    const ZazeZode::Game::CatViewData* view = ViewOf(*config, level);
    if (view == nullptr || !view->SkeletonAsset.IsSet()) co_return;
    Platform::AssetHandle<Platform::SkeletonData> handle =
        assets->LoadAsync<Platform::SkeletonData>(view->SkeletonAsset);
    Platform::Task<std::shared_ptr<Platform::SkeletonData>> wait = handle.Wait();
    std::shared_ptr<Platform::SkeletonData> data = co_await std::move(wait);
    // Stored only after the wait, so an earlier handle stays held while the new skeleton loads.
    handle_ = std::move(handle);
    Platform::SkeletonGraphic* skeleton = graphic.Get();
    // The graphic is looked up after the wait, as it may have gone in the meantime.
    if (skeleton == nullptr || !data) co_return;
    skeleton->SetSkeletonData(std::move(data));
    skeleton->Initialize(true);
    if (skeleton->IsValid()) skeleton->SetAnimation(0, "idle", true);
}

}  // namespace Tarnwell::Game::UI
