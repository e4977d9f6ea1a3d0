// The desktop analytics SDK: one JSON line per report in the data folder, rotated when full,
// the key kept out of the file and the log.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/analytics/AdType.h"
#include "platform/analytics/JsonLinesAnalyticsSdk.h"
#include "platform/json/JsonText.h"
#include "platform/log/LogCapture.h"
#include "tests/support/Support.h"

namespace {

using namespace Platform;

// Sends reports through the SDK and reads its files back, as parsed lines for the content and as
// raw text for the key search. A fixed clock and a fresh temporary folder make the lines
// predictable, and the sequence number in each line shows order and gaps, also across a rotation.
// The key is a distinctive text, so finding it in the file or the captured log can only mean that
// it was written there. The last test covers reading ad type names.
constexpr const char* kKey = "Sekr3t-Analytics-Key";

// A file that cannot be opened gives an empty list, so the tests check the number of lines or
// their types as well as single fields.
std::vector<JsonValue> ReadLines(const std::filesystem::path& path) {
    std::vector<JsonValue> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) lines.push_back(JsonText::Parse(line));
    return lines;
}

// Reads the file unparsed, so the key search covers field names and values alike.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// With the clock standing still, the time of each line can be compared with one exact string.
JsonLinesAnalyticsSettings FixedClock(const std::filesystem::path& dataDir) {
    JsonLinesAnalyticsSettings settings = JsonLinesAnalyticsSettings::InDataFolder(dataDir);
    settings.Clock = [] {
        // 2024-03-01T12:30:05.250Z
        return std::chrono::system_clock::time_point(std::chrono::milliseconds(1709296205250));
    };
    return settings;
}

TEST(JsonLinesAnalyticsSdkTest, EveryReportIsOneLineInOrderAndTheKeyIsNeverWritten) {
    TestSupport::TempDir data;
    LogCapture log;
    JsonLinesAnalyticsSdk sdk(FixedClock(data.Path()));
    // Reported before activation: kept all the same.
    sdk.ReportEvent("early", "null");
    // Writes two lines, activation and session_start, so the next event is at index 3.
    sdk.Activate({kKey, true});
    sdk.ReportEvent("ads_view", R"({"platform":"mediation","source":"chest","player_id":""})");
    AdRevenue adRevenue;
    adRevenue.Amount = 0.012;
    adRevenue.Currency = "USD";
    adRevenue.Type = AdType::Rewarded;
    adRevenue.Payload = {{"source", "Google Play"}, {"region", "US"}};
    sdk.ReportAdRevenue(adRevenue);
    Revenue revenue;
    // In millionths this is 4.990001; the last digit would be lost if the amount were rounded to
    // cents.
    revenue.PriceMicros = 4990001;
    revenue.Currency = "USD";
    revenue.ProductId = "gems_small";
    revenue.Receipt = {"sig", "data", "tx"};
    sdk.ReportRevenue(revenue);
    sdk.SetUserProfileID("player-7");
    UserProfile profile;
    profile.ApplyName("Nick");
    sdk.ReportUserProfile(profile);
    sdk.PauseSession();
    // A repeated pause writes no line, and neither does the second EndSession below, so the calls
    // leave 11 lines in all.
    sdk.PauseSession();
    sdk.ResumeSession();
    sdk.EndSession();
    sdk.EndSession();

    const std::vector<JsonValue> lines = ReadLines(data.Path() / "analytics.jsonl");
    std::vector<std::string> types;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Numbering starts at 1 and includes the event sent before activation.
        EXPECT_EQ(lines[i]["seq"], i + 1);
        EXPECT_EQ(lines[i]["time"], "2024-03-01T12:30:05.250Z");
        types.push_back(lines[i]["type"]);
    }
    EXPECT_EQ(types,
              (std::vector<std::string>{"event", "activation", "session_start", "event",
                                        "ad_revenue", "revenue", "user_profile_id", "user_profile",
                                        "session_pause", "session_resume", "session_end"}));
    // The text "null" is parsed and stored as a JSON null, not as a string.
    EXPECT_TRUE(lines[0]["parameters"].is_null());
    EXPECT_EQ(lines[3]["name"], "ads_view");
    // The parameters are stored as nested JSON with their keys in the order given; sorted keys
    // would put player_id before source.
    EXPECT_EQ(JsonText::Dump(lines[3]["parameters"], -1),
              R"({"platform":"mediation","source":"chest","player_id":""})");
    EXPECT_EQ(lines[4]["ad_type"], "Rewarded");
    EXPECT_EQ(lines[4]["payload"]["region"], "US");
    EXPECT_EQ(lines[5]["price_micros"], 4990001);
    EXPECT_EQ(lines[5]["receipt"]["transaction_id"], "tx");
    EXPECT_EQ(lines[6]["id"], "player-7");
    EXPECT_EQ(lines[7]["attributes"]["name"], "Nick");
    // The line records whether a key was given, not the key.
    EXPECT_EQ(lines[1]["api_key_set"], true);

    EXPECT_EQ(ReadText(data.Path() / "analytics.jsonl").find(kKey), std::string::npos);
    EXPECT_FALSE(log.Contains(kKey));
    EXPECT_TRUE(log.Contains(LogLevel::Debug,
                             "[AnalyticsSdk] event "
                             R"({"name":"ads_view","parameters":)"));
}

TEST(JsonLinesAnalyticsSdkTest, WithoutLogsNothingIsLoggedAndBrokenParametersAreKeptAsText) {
    TestSupport::TempDir data;
    LogCapture log;
    JsonLinesAnalyticsSdk sdk(FixedClock(data.Path()));
    // The second value turns off the log line per report; the file is written all the same.
    sdk.Activate({"", false});
    sdk.ReportEvent("odd", "{not json");
    EXPECT_TRUE(log.Texts(LogLevel::Debug).empty());
    const std::vector<JsonValue> lines = ReadLines(data.Path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0]["api_key_set"], false);
    // Text that does not parse goes under a field of its own as a string, so the line around it
    // remains valid JSON.
    EXPECT_EQ(lines[2]["parameters_text"], "{not json");
}

TEST(JsonLinesAnalyticsSdkTest, AFullFileMovesAsideAndNoLineIsLost) {
    TestSupport::TempDir data;
    JsonLinesAnalyticsSettings settings = FixedClock(data.Path());
    // Small enough that twelve events do not fit in one file.
    settings.MaxBytes = 400;
    JsonLinesAnalyticsSdk sdk(settings);
    const int count = 12;
    for (int i = 0; i < count; ++i) sdk.ReportEvent("event_" + std::to_string(i), "{}");

    const std::vector<JsonValue> current = ReadLines(sdk.Path());
    const std::vector<JsonValue> rotated = ReadLines(sdk.RotatedPath());
    EXPECT_EQ(sdk.RotatedPath().filename(), "analytics.1.jsonl");
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(rotated.empty());
    // The limit holds for both files, so a line that would exceed it has to go into a new file.
    EXPECT_LE(std::filesystem::file_size(sdk.Path()), settings.MaxBytes);
    EXPECT_LE(std::filesystem::file_size(sdk.RotatedPath()), settings.MaxBytes);
    // Only the newest two files remain; they hold the latest lines without a gap.
    EXPECT_EQ(rotated.front()["seq"].get<int>() + static_cast<int>(rotated.size()),
              current.front()["seq"].get<int>());
    EXPECT_EQ(current.back()["seq"], count);
}

TEST(JsonLinesAnalyticsSdkTest, AFileThatCannotBeWrittenIsLoggedOnce) {
    TestSupport::TempDir data;
    LogCapture log;
    JsonLinesAnalyticsSettings settings;
    // The parent folder does not exist and the SDK does not create it, so both reports fail but
    // share one error entry.
    settings.Path = data.Path() / "missing-folder" / "analytics.jsonl";
    JsonLinesAnalyticsSdk sdk(settings);
    sdk.ReportEvent("a", "{}");
    sdk.ReportEvent("b", "{}");
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1U);
    EXPECT_FALSE(std::filesystem::exists(settings.Path));
}

TEST(AdTypeTest, NamesAreReadIgnoringCase) {
    struct Case {
        const char* text;
        bool ok;
        AdType type;
    };
    // Case is ignored, but the whole text has to match: a suffix or a leading space is refused. A
    // refused name leaves the type at Other and fills the error text.
    const Case cases[] = {
        {"Rewarded", true, AdType::Rewarded},     {"INTERSTITIAL", true, AdType::Interstitial},
        {"appopen", true, AdType::AppOpen},       {"Mrec", true, AdType::Mrec},
        {"rewarded_video", false, AdType::Other}, {"", false, AdType::Other},
        {" Banner", false, AdType::Other},
    };
    for (const Case& c : cases) {
        AdType type = AdType::Other;
        std::string error;
        EXPECT_EQ(TryParseAdType(c.text, type, error), c.ok) << c.text;
        EXPECT_EQ(type, c.type) << c.text;
        EXPECT_EQ(error.empty(), c.ok) << c.text;
    }
}

}  // namespace
