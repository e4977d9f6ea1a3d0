#include <gtest/gtest.h>

#include <string>

#include "core/save/SecretMembers.h"

namespace {

using ZazeZode::Core::SecretMembers;

// The name found wherever it stands, across the sixteen-byte steps of the search and in its
// last places, and near misses never taken for it.
TEST(SecretMembersTest, AStateNamesASecretWhereverTheMemberStands) {
    const std::string member = R"("privk":"x")";
    for (std::size_t before = 0; before < 40; ++before) {
        for (std::size_t after = 0; after < 20; ++after) {
            SCOPED_TRACE(std::to_string(before) + " bytes before, " + std::to_string(after) +
                         " after");
            const std::string padBefore(before, 'k');
            const std::string padAfter(after, 'p');
            EXPECT_TRUE(SecretMembers::IsNamedIn(padBefore + member + padAfter));
            for (const char* miss :
                 {R"("privkey":1)", R"("xprivk":1)", R"(privk":1)", R"("privk)", R"("pr1vk":1)"}) {
                EXPECT_FALSE(SecretMembers::IsNamedIn(padBefore + miss + padAfter)) << miss;
            }
        }
    }
    EXPECT_FALSE(SecretMembers::IsNamedIn(""));
}

}  // namespace
