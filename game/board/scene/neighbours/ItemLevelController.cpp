/*
 * Looks an item key up in the merge config and switches its own node by the result, so Inject has
 * to run before Init.
 */
#include "game/board/scene/neighbours/ItemLevelController.h"

#include "game/data/merge/MergeConfig.h"
#include "game/data/merge/components/ShowLevelComponent.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::Board {

void ItemLevelController::Inject(Platform::IObjectResolver& resolver) {
    mergeConfig_ = resolver.ResolveOptional<ZazeZode::Game::MergeConfig>();
}

void ItemLevelController::Init(const ZazeZode::Game::MergeItemKey& itemKey) {
    const ZazeZode::Game::MergeItemData* data =
        mergeConfig_ ? mergeConfig_->Find(itemKey.ToString()) : nullptr;
    // An unknown key or a missing config also hides the badge.
    GetNode().SetActive(data != nullptr &&
                        data->HasComponent<ZazeZode::Game::ShowLevelComponent>());
}

}  // namespace Tarnwell::Game::Board
