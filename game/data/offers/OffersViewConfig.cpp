#include "game/data/offers/OffersViewConfig.h"

#include "platform/log/Log.h"

namespace ZazeZode::Game {

Platform::Task<Common::Utils::AsyncResult<>> OffersViewConfig::Init() {
    views_.Clear();
    for (const OfferViewData& view : OfferViews) {
        if (view.Key.Value()) views_.TryAdd(*view.Key.Value(), &view);
    }
    co_return co_await BaseConfig::Init();
}

}  // namespace ZazeZode::Game
