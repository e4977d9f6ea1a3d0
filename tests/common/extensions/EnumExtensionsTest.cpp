#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "common/extensions/EnumExtensions.h"

using namespace ZazeZode::Common;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace Fixture {

enum class Access : std::uint8_t { None = 0, Read = 1, Write = 2, Run = 4, All = 7 };
constexpr auto EnumEntries(Access) {
    return std::array{EnumEntry{Access::Run, "Run"}, EnumEntry{Access::None, "None"},
                      EnumEntry{Access::Read, "Read"}, EnumEntry{Access::Write, "Write"},
                      EnumEntry{Access::All, "All"}};
}

enum class Wide : std::int64_t { Low = 1, High = std::int64_t{1} << 62, Negative = -1 };
constexpr auto EnumEntries(Wide) {
    return std::array{EnumEntry{Wide::Negative, "Negative"}, EnumEntry{Wide::High, "High"},
                      EnumEntry{Wide::Low, "Low"}};
}

enum Plain { PlainA = 1, PlainB = 2 };
enum class Other : short { X = 2 };

}  // namespace Fixture

using Fixture::Access;
using Fixture::Wide;

TEST(EnumExtensions, FlagArithmetic) {
    EXPECT_EQ(EnumExtensions::AddFlag(Access::Read, Access::Run), static_cast<Access>(5));
    EXPECT_EQ(EnumExtensions::RemoveFlag(Access::All, Access::Write), static_cast<Access>(5));
    Access access = Access::None;
    EnumExtensions::SetFlag(access, Access::Write);
    EnumExtensions::SetFlag(access, Access::Read);
    EnumExtensions::ClearFlag(access, Access::Write);
    EXPECT_EQ(access, Access::Read);

    EXPECT_TRUE(EnumExtensions::HasFlagUnsafe(Access::All, Access::Write));
    EXPECT_TRUE(EnumExtensions::HasFlagUnsafe(Access::Read, Access::All)) << "any common bit";
    EXPECT_FALSE(EnumExtensions::HasFlagUnsafe(Access::All, Access::None));
    EXPECT_TRUE(EnumExtensions::CheckFlag(Fixture::PlainB, Fixture::Other::X));
    EXPECT_FALSE(EnumExtensions::CheckFlag(Fixture::PlainA, Fixture::Other::X));
}

TEST(EnumExtensions, ValuesAreOrderedByUnsignedValue) {
    EXPECT_THAT(EnumExtensions::GetValues<Access>(),
                ElementsAre(Access::None, Access::Read, Access::Write, Access::Run, Access::All));
    EXPECT_THAT(EnumExtensions::GetValues<Wide>(),
                ElementsAre(Wide::Low, Wide::High, Wide::Negative));
    EXPECT_THAT(EnumExtensions::GetFlagsUnsafe(static_cast<Access>(5)),
                ElementsAre(Access::Read, Access::Run, Access::All));
    EXPECT_THAT(EnumExtensions::GetFlagsUnsafe(Access::None), IsEmpty());
}

TEST(EnumExtensions, BitsCountAndIndexesOverEveryWidth) {
    EXPECT_EQ(EnumExtensions::GetFlagsCountUnsafe(Access::All), 3);
    EXPECT_EQ(EnumExtensions::GetFlagsCountUnsafe(Wide::Negative), 64);
    EXPECT_THAT(EnumExtensions::GetBitIndexesUnsafe(static_cast<Access>(0x81)), ElementsAre(0, 7));
    const auto spread = static_cast<Wide>((std::int64_t{1} << 9) | (std::int64_t{1} << 62) | 1);
    EXPECT_THAT(EnumExtensions::GetBitIndexesUnsafe(spread), ElementsAre(0, 9, 62));
    EXPECT_EQ(EnumExtensions::GetBitIndexesUnsafe(Wide::Negative).back(), 63);
}

TEST(EnumExtensions, EnumValueMatchesNamesExactly) {
    EXPECT_EQ(EnumExtensions::GetEnumValue<Access>("Write"), Access::Write);
    EXPECT_EQ(EnumExtensions::GetEnumValue<Access>("none"), Access::None) << "letter case counts";
    EXPECT_EQ(EnumExtensions::GetEnumValue<Wide>("write"), Wide{});
}
