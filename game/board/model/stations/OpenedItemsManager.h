#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/contracts/app/IManager.h"
#include "game/board/model/stations/IOpenedItemsManager.h"
#include "game/board/model/stations/OpenedItemsState.h"
#include "platform/di/IObjectResolver.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

// The item kinds the player has discovered: every item the factory makes is reported here.
class OpenedItemsManager final : public ZazeZode::Core::IManager, public IOpenedItemsManager {
    BUNKER_TYPE("Tarnwell.Game.Board", OpenedItemsManager, "Tarnwell.Game")

public:
    explicit OpenedItemsManager(Platform::IObjectResolver& resolver)
        : state_(resolver.Resolve<OpenedItemsState>()) {}

    // The kind id of each newly discovered kind.
    Platform::Observable<std::string> OnOpenItem() const { return onOpenItem_.AsObservable(); }
    const IdSet& OpenedItems() const { return state_->OpenedItems(); }

    bool IsOpenedItem(std::string_view itemId) const { return OpenedItems().Contains(itemId); }
    // Records a kind not seen before and announces it; nothing for a known kind.
    void OpenItem(const std::string& itemId) override {
        if (state_->OpenItem(itemId)) onOpenItem_.OnNext(itemId);
    }

private:
    std::shared_ptr<OpenedItemsState> state_;
    Platform::Subject<std::string> onOpenItem_;
};

}  // namespace Tarnwell::Game::Board
