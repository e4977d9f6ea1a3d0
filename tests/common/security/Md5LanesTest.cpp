#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/security/Md5Lanes.h"
#include "common/security/Security.h"

using namespace ZazeZode::Common;

namespace {

std::string Text(std::size_t length, unsigned seed) {
    std::string text(length, '\0');
    for (std::size_t i = 0; i < length; ++i) {
        text[i] = static_cast<char>((i * 131 + seed * 7 + (i >> 3) * seed) & 0xFF);
    }
    return text;
}

// Each message cut into three pieces at points that move with its length, empty pieces
// included, checked against the crypto library's digest of the joined text.
void ExpectLibraryDigests(const std::vector<std::size_t>& lengths) {
    std::vector<std::string> texts;
    std::vector<Md5Message> messages;
    for (std::size_t i = 0; i < lengths.size(); ++i)
        texts.push_back(Text(lengths[i], static_cast<unsigned>(i)));
    for (const std::string& text : texts) {
        const std::string_view whole(text);
        const std::size_t first = whole.size() / 3, second = whole.size() - whole.size() / 7;
        messages.push_back(
            {{whole.substr(0, first), whole.substr(first, second - first), whole.substr(second)}});
    }
    std::vector<Md5Digest> digests(messages.size());
    Md5Many(messages, digests);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(Security::ToReadable(digests[i]), Security::GenerateMD5(texts[i]))
            << "length " << lengths[i] << " in a group of " << lengths.size();
    }
}

class Md5LanesTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { UseMd5Lanes(GetParam()); }
    void TearDown() override { UseMd5Lanes(true); }
};

TEST_P(Md5LanesTest, MatchesTheLibraryAcrossPaddingEdges) {
    // Lengths either side of where the bit length needs a block of its own.
    const std::vector<std::size_t> edges = {0, 1, 55, 56, 57, 63, 64, 65, 119, 120, 127, 128, 129};
    for (std::size_t length : edges) ExpectLibraryDigests({length});
    ExpectLibraryDigests(edges);
}

TEST_P(Md5LanesTest, LanesFinishingAtDifferentTimesKeepTheirOwnDigests) {
    ExpectLibraryDigests({15000, 15040, 14990, 20000, 3, 15001, 15100, 14000});
    ExpectLibraryDigests({4096, 4096});
    ExpectLibraryDigests({100000, 10, 10, 10, 10, 10, 10, 10, 10, 64, 7000});
    // Two sets of lanes, either one running out first, and a third group after them.
    std::vector<std::size_t> sets(8, 300);
    sets.insert(sets.end(), 8, 5000);
    sets.push_back(1000);
    ExpectLibraryDigests(sets);
    std::reverse(sets.begin(), sets.end());
    ExpectLibraryDigests(sets);
}

INSTANTIATE_TEST_SUITE_P(Widths, Md5LanesTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "EightLanes" : "OneByOne"; });

TEST(Md5Lanes, KnownDigests) {
    const Md5Message abc{{"a", "b", "c"}};
    const Md5Message empty{};
    Md5Digest digests[2];
    const Md5Message messages[] = {abc, empty};
    Md5Many(messages, digests);
    EXPECT_EQ(Security::ToReadable(digests[0]), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Security::ToReadable(digests[1]), "d41d8cd98f00b204e9800998ecf8427e");
}

}  // namespace
