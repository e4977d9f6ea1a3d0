/*
 * Gives the suites their folders on disk: a private temporary one for each TempDir, one for drawn
 * pictures, and paths below the compiled-in source root.
 */
#include "tests/support/Support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

namespace TestSupport {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
    // The process id keeps parallel test processes apart, the counter keeps several folders of one
    // process apart, and the test's name makes a leftover recognisable.
    path_ = std::filesystem::temp_directory_path() /
            ("bunker-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + name);
    // Process ids are reused, so a killed run may have left a folder of this name with files in
    // it.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

std::filesystem::path ScreenshotFolder() {
    const char* chosen = std::getenv("BUNKER_SCREENSHOTS");
    std::filesystem::path folder = chosen != nullptr
                                       ? std::filesystem::path(chosen)
                                       : std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(folder);
    return folder;
}

std::filesystem::path SourcePath(const std::filesystem::path& relative) {
    const std::filesystem::path root(BUNKER_SOURCE_DIR);
    return relative.empty() ? root : root / relative;
}

TempDir::~TempDir() {
    // The overload with an error code does not report a failed removal by throwing, which in a
    // destructor would end the whole test process.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace TestSupport
