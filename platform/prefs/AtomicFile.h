#pragma once
// Whole-file replacement that a crash cannot tear: the text goes to a temporary sibling
// (path + ".tmp"), is flushed to the disk, and is renamed over the file; the folder is then
// flushed too. A reader sees the old file or the new one, never a mix. Missing parent folders
// are created. Leaves out: several processes writing one file.

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

class AtomicFile {
public:
    // False with the reason in `error` when anything fails; the old file stays whole then.
    static bool Write(const std::filesystem::path& path, std::string_view text, std::string& error);
    // A copy of the file beside it (path + suffix), replacing an older copy: a damaged file
    // is kept for recovery by hand before a write replaces it.
    static bool KeepCopy(const std::filesystem::path& path, std::string_view suffix,
                         std::string& error);
};

}  // namespace Platform
