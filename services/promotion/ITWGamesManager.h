#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "common/utils/AsyncResult.h"
#include "platform/async/Task.h"
#include "platform/render/Sprite.h"
#include "services/promotion/BannerData.h"

namespace ZazeZode::Modules::TWGames {

// The banners of the promotion and their icons.
class ITWGamesManager {
public:
    virtual ~ITWGamesManager() = default;

    // The active banners in list order, once no fetch is running; empty when switched off.
    virtual Platform::Task<std::vector<BannerData>> GetActiveBannerIds() = 0;
    virtual Platform::Task<Common::Utils::AsyncResult<std::shared_ptr<const Platform::Sprite>>>
    GetSprite(std::optional<BannerData> banner) = 0;
};

}  // namespace ZazeZode::Modules::TWGames
