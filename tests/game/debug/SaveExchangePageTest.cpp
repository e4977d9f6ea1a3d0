// What the save page's reset may delete: the game's own data folder, never nothing or a
// whole file system.

#include <gtest/gtest.h>

#include "game/debug/SaveExchangePage.h"

namespace {

TEST(SaveExchangePageTest, TheResetDeletesANamedFolderButNeverARootOrNothing) {
    struct Case {
        const char* path;
        bool deletable;
    };
    for (const Case& c : {Case{"/home/player/.local/share/bunker", true}, Case{"data", true},
                          Case{"/tmp/bunker/", true}, Case{"", false}, Case{"/", false},
                          Case{"//", false}, Case{"/.", false}, Case{"/tmp/..", false},
                          Case{".", false}, Case{"..", false}, Case{"data/..", false}}) {
        EXPECT_EQ(Tarnwell::Debug::SaveExchangePage::IsDeletableDataRoot(c.path), c.deletable)
            << '"' << c.path << '"';
    }
}

}  // namespace
