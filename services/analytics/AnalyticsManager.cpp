/*
 * Fans analytics calls out to a fixed list of adapters, so callers deal with one manager however
 * many services are behind it. The list is filled at construction and only read afterwards, and
 * its order decides who is started and called first. SendEvent is the one call that changes what
 * it passes on: it fills in defaults from the device, chronometer and game server managers before
 * the loop, so the adapters all receive the same parameters.
 */
#include "services/analytics/AnalyticsManager.h"

#include <fmt/format.h>

#include <cstdint>
#include <utility>

#include "common/format/DateUtils.h"
#include "core/contracts/RuntimeClassName.h"
#include "platform/log/Log.h"

namespace ZazeZode::Modules::Analytics {

// The game server manager is the optional dependency, and PlayerId checks it for null. The device
// and chronometer managers are used unchecked when an event asks for their defaults.
AnalyticsManager::AnalyticsManager(Platform::IObjectResolver& resolver)
    : AnalyticsManager(resolver.ResolveAll<IAnalyticsAdapter>(),
                       resolver.Resolve<Core::IDeviceManager>(),
                       resolver.Resolve<Core::IChronometerManager>(),
                       resolver.ResolveOptional<Core::IGameServerManager>()) {}

AnalyticsManager::AnalyticsManager(std::vector<std::shared_ptr<IAnalyticsAdapter>> adapters,
                                   std::shared_ptr<Core::IDeviceManager> deviceManager,
                                   std::shared_ptr<Core::IChronometerManager> chronometerManager,
                                   std::shared_ptr<Core::IGameServerManager> gameServerManager)
    : adapters_(std::move(adapters)),
      deviceManager_(std::move(deviceManager)),
      chronometerManager_(std::move(chronometerManager)),
      gameServerManager_(std::move(gameServerManager)) {}

Platform::Task<Common::Utils::AsyncResult<>> AnalyticsManager::Init() {
    // Adapters start strictly one by one, so a slow one delays those after it. The loop reads
    // adapters_ across suspensions, so the manager has to outlive the task.
    for (const std::shared_ptr<IAnalyticsAdapter>& adapter : adapters_) {
        const Common::Utils::AsyncResult<> result = co_await adapter->Init();
        if (!result.Success()) {
            Platform::Log::Error(
                fmt::format("[Analytics] Initialization module error {0}, code: {1}, message: {2}",
                            Core::RuntimeClassNameOf(*adapter), result.ErrorCodeOrDefault(),
                            result.ErrorMessage()));
        }
    }
    // Success is returned even when adapters failed; the log is the only trace of a failure here.
    co_return Common::Utils::AsyncResult<>();
}

void AnalyticsManager::SendEvent(const std::string& eventName, Platform::JsonValue parameters,
                                 Core::AnalyticsDefaults defaults) {
    // With no defaults requested the parameters go out exactly as given, null included.
    if (defaults.Any()) {
        // Keys can only be added to an object, so null or any other non-object value is replaced
        // by an empty one.
        if (!parameters.is_object()) parameters = Platform::JsonValue::object();
        // Goes out with any requested default, and is an empty string while no player is known.
        // Assigning by key replaces a value the sender put under the same name.
        parameters["player_id"] = PlayerId();
        if (defaults.Day) {
            const std::int64_t totalTime = chronometerManager_->TotalTime();
            // The day is sent as text, while the session count below is sent as a number.
            parameters["day"] = std::to_string(Common::DateUtils::SecondsToFullDays(totalTime));
        }
        if (defaults.CurrentSession) {
            parameters["current_session"] =
                static_cast<std::int64_t>(chronometerManager_->SessionCount());
        }
        // The value under "country" is whatever the device manager reports as its locale.
        if (defaults.Country) parameters["country"] = deviceManager_->CurrentLocale();
    }
    for (const std::shared_ptr<IAnalyticsAdapter>& adapter : adapters_) {
        adapter->SendEvent(eventName, parameters);
    }
}

void AnalyticsManager::ReportAdRevenue(const Core::ShowAdsAnalyticsData& adsData) {
    for (const std::shared_ptr<IAnalyticsAdapter>& adapter : adapters_) {
        adapter->ReportAdRevenue(adsData);
    }
}

void AnalyticsManager::Purchase(const std::string& signature, const std::string& transactionId,
                                const std::string& data, const std::string& payload,
                                const std::string& productId, double priceMicros) {
    // The price is handed on unscaled to a parameter that takes US dollars, so 4.99 here means
    // 4.99 dollars.
    for (const std::shared_ptr<IAnalyticsAdapter>& adapter : adapters_) {
        adapter->ReportRevenue(signature, transactionId, data, payload, productId, priceMicros);
    }
}

void AnalyticsManager::ReportUserProfile(std::shared_ptr<const Core::ILocalPlayerInfo> playerInfo) {
    for (const std::shared_ptr<IAnalyticsAdapter>& adapter : adapters_) {
        adapter->ReportUserProfile(playerInfo);
    }
}

std::string AnalyticsManager::PlayerId() const {
    if (!gameServerManager_) return {};
    // The player is looked up on each call rather than cached, so a player who appears later shows
    // up in the next event.
    const std::shared_ptr<const Core::ILocalPlayerInfo> player = gameServerManager_->LocalPlayer();
    return player ? player->PlayerId() : std::string();
}

}  // namespace ZazeZode::Modules::Analytics
