#pragma once
// Helpers shared by the test suites.

#include <filesystem>
#include <string>

namespace TestSupport {

// A path inside the source tree, from its root ("content", "tests/platform/engine/data").
// The root is compiled into one file only, so build caches stay shareable between checkouts.
std::filesystem::path SourcePath(const std::filesystem::path& relative = {});

// Where tests write the pictures they draw, for people to look at: screenshots/ of the working
// folder, or the folder BUNKER_SCREENSHOTS names; made if missing.
std::filesystem::path ScreenshotFolder();

// A fresh, empty folder under the system's temporary folder, removed when the object dies.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace TestSupport
