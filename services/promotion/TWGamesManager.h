#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/utils/AsyncResult.h"
#include "core/contracts/app/IManager.h"
#include "core/files/IFilesManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/render/Image.h"
#include "platform/types/TypeName.h"
#include "services/promotion/BannerData.h"
#include "services/promotion/FileSaveUtils.h"
#include "services/promotion/ITWGamesManager.h"
#include "services/promotion/TWGamesConfig.h"
#include "services/promotion/TWGamesState.h"

namespace ZazeZode::Modules::TWGames {

// The promotion's banners: the list is fetched at start-up without holding it up (three
// attempts five seconds apart), the icons of banners not fetched within the time to live
// are downloaded in up to three passes into the file cache. Readers wait while a fetch runs.
// Lists and icons are capped in size, icons also in pixels; only http and https addresses
// are fetched.
class TWGamesManager final : public ITWGamesManager,
                             public Core::IManager,
                             public std::enable_shared_from_this<TWGamesManager> {
    BUNKER_TYPE("ZazeZode.Modules.TWGames", TWGamesManager, "ZazeZode.Modules.TWGames")

public:
    using Clock = std::function<std::int64_t()>;
    using SpriteResult = Common::Utils::AsyncResult<std::shared_ptr<const Platform::Sprite>>;

    static constexpr std::int32_t maxDataRequestCounter = 3;
    static constexpr std::int32_t maxTextureRequestCounter = 3;
    static constexpr double errorTimeOut = 5.0;
    static constexpr std::size_t MaxListBytes = std::size_t{1} << 20;
    static constexpr std::size_t MaxIconBytes = std::size_t{4} << 20;
    static constexpr std::size_t MaxIconPixels = 2048 * 2048;

    // From the container: TWGamesConfig, TWGamesState and the IFilesManager, whose cache root
    // holds the icons.
    explicit TWGamesManager(Platform::IObjectResolver& resolver);
    // clock: seconds since 1970; the system clock when empty.
    TWGamesManager(std::shared_ptr<const TWGamesConfig> config, std::shared_ptr<TWGamesState> state,
                   std::string cacheRoot, Clock clock = {});

    Platform::Task<Common::Utils::AsyncResult<>> Init() override;

    Platform::Task<std::vector<BannerData>> GetActiveBannerIds() override;
    Platform::Task<SpriteResult> GetSprite(std::optional<BannerData> banner) override;

    bool IsProcess() const { return isProcess_; }
    const std::vector<BannerData>& ActiveBanners() const { return activeBanners_; }

    Platform::Task<Common::Utils::AsyncResult<std::optional<RootResponse>>> GetDataRequestAsync();
    Platform::Task<> RepeatDataRequest();
    Platform::Task<> RepeatTextureIconsRequest();
    Platform::Task<Common::Utils::AsyncResult<std::shared_ptr<const Platform::Image>>>
    GetTextureIconRequestAsync(BannerData banner);

private:
    void TakeBanners(const std::vector<BannerData>& banners);
    Platform::Task<> WaitWhileProcess();

    std::shared_ptr<const TWGamesConfig> config_;
    std::shared_ptr<TWGamesState> state_;
    std::shared_ptr<Core::IFilesManager> filesManager_;
    Clock clock_;
    FileSaveUtils files_;
    std::vector<BannerData> activeBanners_;
    std::vector<BannerData> iconsToFetch_;
    std::map<std::string, std::shared_ptr<const Platform::Sprite>> sprites_;
    std::int32_t dataRequestCounter_ = 0;
    std::int32_t textureRequestCounter_ = 0;
    bool isProcess_ = false;
};

}  // namespace ZazeZode::Modules::TWGames
