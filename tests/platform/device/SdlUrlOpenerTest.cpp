#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/SdlUrlOpener.h"
#include "platform/log/LogCapture.h"

using namespace Platform;

namespace {

TEST(SdlUrlOpener, PassesOnlyWebAndMailAddresses) {
    const char* allowed[] = {"http://example.com", "https://example.com/a?b=c",
                             "HTTPS://Example.com", "mailto:help@example.com?subject=Hi%20there",
                             "mailto:?body=x"};
    const char* refused[] = {"",
                             "file:///etc/passwd",
                             "javascript:alert(1)",
                             "market://details?id=x",
                             "ftp://example.com",
                             "-help",
                             "http://",
                             "https:///etc",
                             "mailto:",
                             "http://exa mple.com",
                             "https://example.com/\n--new-window",
                             "example.com"};
    for (const char* url : allowed) EXPECT_TRUE(SdlUrlOpener::IsAllowed(url)) << url;
    for (const char* url : refused) EXPECT_FALSE(SdlUrlOpener::IsAllowed(url)) << url;
}

TEST(SdlUrlOpener, RefusedAddressesNeverReachTheSystemAndAreLogged) {
    LogCapture log;
    std::vector<std::string> launched;
    SdlUrlOpener opener([&](const char* url) {
        launched.emplace_back(url);
        return 0;
    });
    EXPECT_FALSE(opener.OpenUrl("file:///etc/passwd"));
    EXPECT_TRUE(launched.empty());
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "[SdlUrlOpener] Refused to open \"file:///etc/passwd\""));

    EXPECT_TRUE(opener.OpenUrl("https://example.com"));
    EXPECT_EQ(launched, std::vector<std::string>{"https://example.com"});
}

TEST(SdlUrlOpener, ASystemThatCannotOpenIsReportedAndLogged) {
    LogCapture log;
    SdlUrlOpener opener([](const char*) { return -1; });
    EXPECT_FALSE(opener.OpenUrl("https://example.com"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[SdlUrlOpener] Could not open"));
}

}  // namespace
