#include "platform/analytics/JsonLinesAnalyticsSdk.h"

#include <fmt/format.h>

#include <ctime>
#include <system_error>
#include <utility>

#include "platform/json/JsonError.h"
#include "platform/json/JsonText.h"
#include "platform/log/Log.h"

namespace Platform {

namespace {

const std::string kTag = LogTag("AnalyticsSdk");

std::string IsoTime(std::chrono::system_clock::time_point time) {
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    std::time_t seconds = static_cast<std::time_t>(millis / 1000);
    long remainder = static_cast<long>(millis % 1000);
    if (remainder < 0) {
        remainder += 1000;
        --seconds;
    }
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900,
                       utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, remainder);
}

JsonValue Pairs(const std::vector<std::pair<std::string, std::string>>& pairs) {
    JsonValue object = JsonValue::object();
    for (const auto& [key, value] : pairs) object[key] = value;
    return object;
}

}  // namespace

JsonLinesAnalyticsSdk::JsonLinesAnalyticsSdk(JsonLinesAnalyticsSettings settings)
    : settings_(std::move(settings)) {
    if (!settings_.Clock) settings_.Clock = [] { return std::chrono::system_clock::now(); };
}

std::filesystem::path JsonLinesAnalyticsSdk::RotatedPath() const {
    std::filesystem::path rotated = settings_.Path;
    rotated.replace_filename(settings_.Path.stem().string() + ".1" +
                             settings_.Path.extension().string());
    return rotated;
}

void JsonLinesAnalyticsSdk::Activate(const AnalyticsSdkConfiguration& configuration) {
    if (activated_) return;
    activated_ = true;
    apiKey_ = configuration.ApiKey;
    logs_ = configuration.Logs;
    Write("activation", {{"logs", logs_}, {"api_key_set", !apiKey_.empty()}});
    Write("session_start");
}

void JsonLinesAnalyticsSdk::ReportEvent(const std::string& name,
                                        const std::string& parametersJson) {
    JsonValue body = {{"name", name}};
    try {
        body["parameters"] = JsonText::Parse(parametersJson);
    } catch (const JsonError&) {
        // Kept as it came, so nothing the game sent is lost.
        body["parameters_text"] = parametersJson;
    }
    Write("event", std::move(body));
}

void JsonLinesAnalyticsSdk::ReportAdRevenue(const AdRevenue& revenue) {
    Write("ad_revenue", {{"amount", revenue.Amount},
                         {"currency", revenue.Currency},
                         {"ad_type", ToString(revenue.Type)},
                         {"ad_network", revenue.AdNetwork},
                         {"placement_id", revenue.PlacementId},
                         {"placement_name", revenue.PlacementName},
                         {"ad_unit_id", revenue.AdUnitId},
                         {"ad_unit_name", revenue.AdUnitName},
                         {"precision", revenue.Precision},
                         {"payload", Pairs(revenue.Payload)}});
}

void JsonLinesAnalyticsSdk::ReportRevenue(const Revenue& revenue) {
    Write("revenue", {{"price_micros", revenue.PriceMicros},
                      {"currency", revenue.Currency},
                      {"quantity", revenue.Quantity},
                      {"product_id", revenue.ProductId},
                      {"payload", revenue.Payload},
                      {"receipt",
                       {{"signature", revenue.Receipt.Signature},
                        {"data", revenue.Receipt.Data},
                        {"transaction_id", revenue.Receipt.TransactionId}}}});
}

void JsonLinesAnalyticsSdk::SetUserProfileID(const std::string& id) {
    Write("user_profile_id", {{"id", id}});
}

void JsonLinesAnalyticsSdk::ReportUserProfile(const UserProfile& profile) {
    Write("user_profile", {{"attributes", Pairs(profile.Attributes())}});
}

void JsonLinesAnalyticsSdk::PauseSession() {
    if (!activated_ || ended_ || paused_) return;
    paused_ = true;
    Write("session_pause");
}

void JsonLinesAnalyticsSdk::ResumeSession() {
    if (!activated_ || ended_ || !paused_) return;
    paused_ = false;
    Write("session_resume");
}

void JsonLinesAnalyticsSdk::EndSession() {
    if (!activated_ || ended_) return;
    ended_ = true;
    Write("session_end");
}

void JsonLinesAnalyticsSdk::Write(std::string_view type, JsonValue body) {
    if (logs_) Log::Debug(kTag + std::string(type) + " " + JsonText::Dump(body, -1));
    JsonValue line = {{"seq", ++sequence_}, {"time", IsoTime(settings_.Clock())}, {"type", type}};
    for (auto& [key, value] : body.items()) line[key] = std::move(value);
    if (!Open()) return;
    const std::string text = JsonText::Dump(line, -1) + "\n";
    if (!rotationFailed_ && size_ > 0 && size_ + text.size() > settings_.MaxBytes) {
        Rotate();
        if (!Open()) return;
    }
    file_ << text;
    file_.flush();
    if (!file_) {
        if (!failureLogged_) Log::Error(kTag + "Cannot write " + settings_.Path.string());
        failureLogged_ = true;
        file_.close();
        return;
    }
    size_ += text.size();
}

bool JsonLinesAnalyticsSdk::Open() {
    if (file_.is_open()) return true;
    if (settings_.Path.empty()) return false;
    std::error_code error;
    const std::uintmax_t existing = std::filesystem::file_size(settings_.Path, error);
    size_ = error ? 0 : existing;
    file_.open(settings_.Path, std::ios::binary | std::ios::app);
    if (!file_) {
        if (!failureLogged_) Log::Error(kTag + "Cannot open " + settings_.Path.string());
        failureLogged_ = true;
        return false;
    }
    return true;
}

void JsonLinesAnalyticsSdk::Rotate() {
    file_.close();
    std::error_code error;
    std::filesystem::rename(settings_.Path, RotatedPath(), error);
    if (error) {
        Log::Error(kTag + "Cannot move " + settings_.Path.string() + " aside: " + error.message());
        // Rather one oversized file than lost lines.
        rotationFailed_ = true;
        return;
    }
    size_ = 0;
}

}  // namespace Platform
