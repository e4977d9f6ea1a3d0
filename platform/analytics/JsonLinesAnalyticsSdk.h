#pragma once
// The desktop's analytics SDK: every report becomes one JSON line in a file of the data
// folder, {"seq": n, "time": "<UTC ISO 8601>", "type": ..., ...}, types "activation",
// "session_start", "event", "ad_revenue", "revenue", "user_profile_id", "user_profile",
// "session_pause", "session_resume" and "session_end". Reports made before activation are
// written all the same. Once the file would pass MaxBytes it is moved aside to
// "<stem>.1<ext>" (replacing the one before) and a new file begins. With logging switched on
// at activation, each report is also logged at debug level. The API key is kept, never
// written or logged. Leaves out: sending anything anywhere, batching, retries. A file that
// cannot be written is logged once and the reports are dropped.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "platform/analytics/IAnalyticsSdk.h"
#include "platform/json/JsonValue.h"

namespace Platform {

struct JsonLinesAnalyticsSettings {
    static constexpr const char* FileName = "analytics.jsonl";

    std::filesystem::path Path;
    std::uintmax_t MaxBytes = 4 * 1024 * 1024;
    // The time written on each line; the system clock when empty.
    std::function<std::chrono::system_clock::time_point()> Clock;

    static JsonLinesAnalyticsSettings InDataFolder(const std::filesystem::path& dataDir) {
        return JsonLinesAnalyticsSettings{dataDir / FileName};
    }
};

class JsonLinesAnalyticsSdk final : public IAnalyticsSdk {
public:
    explicit JsonLinesAnalyticsSdk(JsonLinesAnalyticsSettings settings);

    void Activate(const AnalyticsSdkConfiguration& configuration) override;
    void ReportEvent(const std::string& name, const std::string& parametersJson) override;
    void ReportAdRevenue(const AdRevenue& revenue) override;
    void ReportRevenue(const Revenue& revenue) override;
    void SetUserProfileID(const std::string& id) override;
    void ReportUserProfile(const UserProfile& profile) override;
    void PauseSession() override;
    void ResumeSession() override;
    void EndSession() override;

    bool IsActivated() const { return activated_; }
    const std::filesystem::path& Path() const { return settings_.Path; }
    // Where a full file is moved.
    std::filesystem::path RotatedPath() const;

private:
    // body: the line's own members after "seq", "time" and "type".
    void Write(std::string_view type, JsonValue body = JsonValue::object());
    bool Open();
    void Rotate();

    JsonLinesAnalyticsSettings settings_;
    std::string apiKey_;
    bool logs_ = false;
    bool activated_ = false;
    bool paused_ = false;
    bool ended_ = false;
    std::uint64_t sequence_ = 0;
    std::ofstream file_;
    std::uintmax_t size_ = 0;
    bool failureLogged_ = false;
    bool rotationFailed_ = false;
};

}  // namespace Platform
