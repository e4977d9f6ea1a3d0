#include <gtest/gtest.h>

#include <string>

#include "common/format/DateTime.h"
#include "common/format/FormatError.h"
#include "common/format/TextFormat.h"

using namespace ZazeZode::Common;

TEST(TextFormat, ItemsTakeNumberAndTextArguments) {
    EXPECT_EQ(TextFormat::Format("{0}{1}", 1.5, "k"), "1.5k");
    EXPECT_EQ(TextFormat::Format("{0:0.#}{1}", 1.25, std::string("k")), "1.3k");
    EXPECT_EQ(TextFormat::Format("{0:0.##}{1}", 1234.5678, ""), "1234.57");
    EXPECT_EQ(TextFormat::Format("{0:D2}:{1:D2}:{2:D2}", 25, 0, 5), "25:00:05");
    EXPECT_EQ(TextFormat::Format("{1}-{0}-{1}", 'a', true), "True-a-True");
    EXPECT_EQ(TextFormat::Format("{0}[{1}]", "items", 0u), "items[0]");
    EXPECT_EQ(TextFormat::Format("{0}", 0.1f), "0.1");
    EXPECT_EQ(TextFormat::Format("no items"), "no items");
}

TEST(TextFormat, DoubledBracesAreLiteral) {
    EXPECT_EQ(TextFormat::Format("{0}{{0}} {1:00}{{1}}", 2, 3), "2{0} 03{1}");
    EXPECT_EQ(TextFormat::Format("{{}}"), "{}");
}

TEST(TextFormat, AlignmentPadsWithSpaces) {
    EXPECT_EQ(TextFormat::Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(TextFormat::Format("[{0,-5:0.0}]", 4.25), "[4.3  ]");
    EXPECT_EQ(TextFormat::Format("[{0,2}]", "long"), "[long]");
}

TEST(TextFormat, DatesTakeDatePatterns) {
    const DateTime begun(2026, 1, 2, 3, 4, 5, 123, DateTimeKind::Utc);
    EXPECT_EQ(TextFormat::Format("snapshot_{0:yyyyMMdd_HHmmss_ffff}", begun),
              "snapshot_20260102_030405_1230");
}

TEST(TextFormat, BrokenItemsThrowAndTryFormatGivesNone) {
    const char* broken[] = {"{", "{0", "}", "{x}", "{1}", "{0:0.#", "{0,}", "a } b"};
    for (const char* composite : broken) {
        EXPECT_THROW(TextFormat::Format(composite, 1), FormatError) << composite;
        EXPECT_FALSE(TextFormat::TryFormat(composite, 1).has_value()) << composite;
    }
    EXPECT_THROW(TextFormat::Format("{0:Q}", 1), FormatError);
    EXPECT_EQ(TextFormat::TryFormat("{0}!", 1), "1!");
}
