/*
 * Fetches the banner list, then the icons that are due, and serves both to the strip. Init starts
 * the cycle in the background: RepeatDataRequest gets the list, TakeBanners decides which icons
 * are due, and RepeatTextureIconsRequest downloads them in rounds. isProcess_ stays true from the
 * first request through retries and icon rounds, and GetActiveBannerIds and GetSprite wait for it
 * to clear. The background steps hold the manager weakly and stop once it is gone, while the two
 * public calls keep it alive until they finish.
 */
#include "services/promotion/TWGamesManager.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/async/Delay.h"
#include "platform/async/Forget.h"
#include "platform/async/WaitUntil.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/render/ImageDecoding.h"
#include "services/promotion/WebDownload.h"

namespace ZazeZode::Modules::TWGames {

namespace {

const std::string Tag = Platform::LogTag("TWGamesManager");

std::int64_t SystemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Compares by banner id alone, as BannerData's equality does.
bool Contains(const std::vector<BannerData>& banners, const BannerData& banner) {
    return std::find(banners.begin(), banners.end(), banner) != banners.end();
}

}  // namespace

// The cache root is left empty here and replaced in Init, which must therefore run before icons
// are loaded or saved.
TWGamesManager::TWGamesManager(Platform::IObjectResolver& resolver)
    : TWGamesManager(resolver.Resolve<TWGamesConfig>(), resolver.Resolve<TWGamesState>(), {}) {
    filesManager_ = resolver.Resolve<Core::IFilesManager>();
}

TWGamesManager::TWGamesManager(std::shared_ptr<const TWGamesConfig> config,
                               std::shared_ptr<TWGamesState> state, std::string cacheRoot,
                               Clock clock)
    : config_(std::move(config)),
      state_(std::move(state)),
      clock_(clock ? std::move(clock) : Clock(SystemSeconds)),
      files_(std::move(cacheRoot), MaxIconPixels) {}

Platform::Task<Common::Utils::AsyncResult<>> TWGamesManager::Init() {
    // The files manager knows its roots only once it has started.
    if (filesManager_) files_ = FileSaveUtils(filesManager_->CachePath(), MaxIconPixels);
    // Start-up does not wait for the downloads: Init reports success whatever becomes of them.
    Platform::Forget(RepeatDataRequest());
    co_return Common::Utils::AsyncResult<>();
}

Platform::Task<Common::Utils::AsyncResult<std::optional<RootResponse>>>
TWGamesManager::GetDataRequestAsync() {
    using Result = Common::Utils::AsyncResult<std::optional<RootResponse>>;
    // No address counts as a success without a list, so RepeatDataRequest does not retry it as it
    // would a failure.
    if (config_->AndroidUrl().empty()) co_return Result(std::optional<RootResponse>());
    Platform::Task<Common::Utils::AsyncResult<std::vector<std::uint8_t>>> sent =
        WebDownload(config_->AndroidUrl(), config_->TimeoutLoadIcon, MaxListBytes);
    const Common::Utils::AsyncResult<std::vector<std::uint8_t>> body = co_await std::move(sent);
    if (!body.Success()) co_return Result(body);
    const std::vector<std::uint8_t>& bytes = body.Result();
    RootResponse list;
    std::string failure;
    if (!Platform::Json::TryPopulate(list, std::string(bytes.begin(), bytes.end()), &failure)) {
        co_return Result::Failure(-1, "The banner list is not readable: " + failure);
    }
    co_return Result(std::optional<RootResponse>(std::move(list)));
}

// Rebuilds the active list in the order received and queues the icons that are due. Icons still
// queued from an earlier cycle stay in the queue.
void TWGamesManager::TakeBanners(const std::vector<BannerData>& banners) {
    activeBanners_.clear();
    for (const BannerData& banner : banners) {
        // A later banner with an id already taken does not replace the first.
        if (!Contains(activeBanners_, banner)) activeBanners_.push_back(banner);
    }
    const std::int64_t now = clock_();
    const std::map<std::string, std::int64_t>& times = state_->BannersUpdateTime();
    for (const BannerData& banner : banners) {
        const std::string id = std::to_string(banner.banner_id);
        // With a TimeToLive of 3600 and a stamp of 1000, the icon is passed over at 4599 and
        // queued at 4600. With 0, an icon stamped in the same second is already due.
        if (auto stamped = times.find(id);
            stamped != times.end() && now - stamped->second < config_->TimeToLive) {
            continue;
        }
        state_->SetBannerUpdateTime(id, now);
        // The check keeps a banner that is listed twice, or still waiting from before, from being
        // queued again.
        if (!Contains(iconsToFetch_, banner)) iconsToFetch_.push_back(banner);
    }
}

// Makes one attempt at the list and, if it fails, starts the next one after a pause. The counter
// goes up before the request, so failed attempts count towards the limit.
Platform::Task<> TWGamesManager::RepeatDataRequest() {
    if (!config_->Enabled) co_return;
    // At the limit, clearing the counter lets a later call start afresh, and clearing isProcess_
    // releases the callers waiting for the cycle.
    if (dataRequestCounter_ >= maxDataRequestCounter) {
        dataRequestCounter_ = 0;
        isProcess_ = false;
        co_return;
    }
    ++dataRequestCounter_;
    isProcess_ = true;
    std::weak_ptr<TWGamesManager> weak = weak_from_this();
    Platform::Task<Common::Utils::AsyncResult<std::optional<RootResponse>>> requested =
        GetDataRequestAsync();
    const Common::Utils::AsyncResult<std::optional<RootResponse>> list =
        co_await std::move(requested);
    // Must come before any member is touched, as nothing here keeps the manager alive during the
    // request.
    if (weak.expired()) co_return;
    if (!list.Success()) {
        Platform::Log::Warning(Tag + "The banner list failed: " + list.ErrorMessage());
        // isProcess_ stays true during the pause, so waiting callers do not take the gap between
        // attempts for the end.
        Platform::Task<bool> waited = Platform::Delay(errorTimeOut, Platform::TimeKind::Unscaled);
        co_await std::move(waited);
        if (std::shared_ptr<TWGamesManager> self = weak.lock()) {
            Platform::Forget(self->RepeatDataRequest());
        }
        co_return;
    }
    const std::optional<RootResponse>& root = list.Result();
    // An answer without a banners field leaves the active list as it was, whereas an empty array
    // clears it.
    if (root && root->response && root->response->banners) TakeBanners(*root->response->banners);
    if (!iconsToFetch_.empty()) {
        // isProcess_ is not cleared here; the icon rounds take it over and clear it when they end.
        Platform::Forget(RepeatTextureIconsRequest());
    } else {
        isProcess_ = false;
    }
}

Platform::Task<> TWGamesManager::RepeatTextureIconsRequest() {
    if (iconsToFetch_.empty()) co_return;
    // When the rounds are used up, icons still missing stay queued, and GetSprite can still fetch
    // one by itself.
    if (textureRequestCounter_ >= maxTextureRequestCounter) {
        textureRequestCounter_ = 0;
        isProcess_ = false;
        co_return;
    }
    ++textureRequestCounter_;
    isProcess_ = true;
    std::weak_ptr<TWGamesManager> weak = weak_from_this();
    // The loop runs over a copy because each success erases from iconsToFetch_, which would
    // invalidate its iterators.
    const std::vector<BannerData> snapshot = iconsToFetch_;
    for (const BannerData& banner : snapshot) {
        Platform::Task<Common::Utils::AsyncResult<std::shared_ptr<const Platform::Image>>> fetch =
            GetTextureIconRequestAsync(banner);
        const Common::Utils::AsyncResult<std::shared_ptr<const Platform::Image>> icon =
            co_await std::move(fetch);
        if (weak.expired()) co_return;
        if (icon.Success()) {
            std::erase(iconsToFetch_, banner);
        } else {
            Platform::Log::Warning(Tag + "Icon of banner " + std::to_string(banner.banner_id) +
                                   " failed: " + icon.ErrorMessage());
        }
    }
    if (iconsToFetch_.empty()) {
        isProcess_ = false;
    } else {
        // The next round holds only what is still queued: if one of three icons failed, that one
        // alone is requested again.
        Platform::Forget(RepeatTextureIconsRequest());
    }
}

// Downloads, decodes and caches one icon, for the rounds as well as for GetSprite. The banner is
// taken by value, so it lives in the coroutine's own frame across the waits.
Platform::Task<Common::Utils::AsyncResult<std::shared_ptr<const Platform::Image>>>
TWGamesManager::GetTextureIconRequestAsync(BannerData banner) {
    using Result = Common::Utils::AsyncResult<std::shared_ptr<const Platform::Image>>;
    std::weak_ptr<TWGamesManager> weak = weak_from_this();
    Platform::Task<Common::Utils::AsyncResult<std::vector<std::uint8_t>>> sent =
        WebDownload(banner.img, config_->TimeoutLoadIcon, MaxIconBytes);
    const Common::Utils::AsyncResult<std::vector<std::uint8_t>> body = co_await std::move(sent);
    if (!body.Success()) co_return Result(body);
    std::string failure;
    std::optional<Platform::Image> image =
        Platform::DecodeImage(body.Result(), MaxIconPixels, &failure);
    if (!image) co_return Result::Failure(-1, "The icon is not usable: " + failure);
    auto texture = std::make_shared<const Platform::Image>(std::move(*image));
    // A finished task stands in when the manager is gone, so the wait below ends at once and the
    // icon is still returned.
    Platform::Task<> saving = Platform::Task<>::Completed();
    // The lock ends with this block, so writing the file does not keep the manager alive.
    if (std::shared_ptr<TWGamesManager> self = weak.lock()) {
        saving = self->files_.SaveTexture(texture, std::to_string(banner.banner_id));
    }
    co_await std::move(saving);
    co_return Result(std::move(texture));
}

Platform::Task<> TWGamesManager::WaitWhileProcess() {
    if (!isProcess_) co_return;
    std::weak_ptr<TWGamesManager> weak = weak_from_this();
    std::function<bool()> busy = [weak] {
        std::shared_ptr<TWGamesManager> self = weak.lock();
        // A manager that is gone counts as not busy, otherwise the wait would never end.
        return self && self->isProcess_;
    };
    Platform::Task<bool> waited = Platform::WaitWhile(std::move(busy));
    co_await std::move(waited);
}

Platform::Task<std::vector<BannerData>> TWGamesManager::GetActiveBannerIds() {
    if (!config_->Enabled) co_return std::vector<BannerData>();
    // Held through both waits, because the members are used after them.
    std::shared_ptr<TWGamesManager> self = shared_from_this();
    Platform::Task<> waiting = WaitWhileProcess();
    co_await std::move(waiting);
    // Nothing was taken over so far, so the caller runs a request itself and awaits it before
    // reading the list.
    if (activeBanners_.empty()) {
        Platform::Task<> cycle = RepeatDataRequest();
        co_await std::move(cycle);
    }
    co_return activeBanners_;
}

// Tries the finished sprites, then the icon in memory or on disk, and downloads only if both have
// none.
Platform::Task<TWGamesManager::SpriteResult> TWGamesManager::GetSprite(
    std::optional<BannerData> banner) {
    if (!banner) co_return SpriteResult::Failure(-1, "Data not found");
    std::shared_ptr<TWGamesManager> self = shared_from_this();
    Platform::Task<> waiting = WaitWhileProcess();
    // Waiting first lets a running icon round finish, so its download is used and not repeated
    // here.
    co_await std::move(waiting);
    const std::string id = std::to_string(banner->banner_id);
    if (auto cached = sprites_.find(id); cached != sprites_.end()) co_return cached->second;
    std::shared_ptr<const Platform::Image> texture = files_.LoadTexture(id);
    if (!texture) {
        Platform::Task<Common::Utils::AsyncResult<std::shared_ptr<const Platform::Image>>> fetch =
            GetTextureIconRequestAsync(*banner);
        const Common::Utils::AsyncResult<std::shared_ptr<const Platform::Image>> icon =
            co_await std::move(fetch);
        // A failed download leaves the texture null and ends in the common failure below.
        if (icon.Success()) texture = icon.Result();
    }
    if (!texture) co_return SpriteResult::Failure(-1, "Texture not found");
    std::shared_ptr<const Platform::Sprite> sprite =
        Platform::Sprite::FromImage("TWGames/" + id, *texture);
    // Only successes are kept, so after a failure the next call tries again.
    sprites_[id] = sprite;
    co_return sprite;
}

}  // namespace ZazeZode::Modules::TWGames
