#include "platform/engine/CodePages.h"

#if defined(__linux__)
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>
#endif

namespace Platform {

#if defined(__linux__)

namespace {

struct Mapping {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
};

// The private mappings of files read and executed, from a maps text: "begin-end perms offset
// device inode path".
std::vector<Mapping> CodeMappings(const std::string& maps) {
    std::vector<Mapping> code;
    std::string_view rest = maps;
    while (!rest.empty()) {
        const std::size_t newline = rest.find('\n');
        const std::string_view line = rest.substr(0, newline);
        rest = newline == std::string_view::npos ? std::string_view{} : rest.substr(newline + 1);
        const std::size_t dash = line.find('-');
        const std::size_t space = line.find(' ');
        const std::size_t path = line.find('/');
        if (dash == std::string_view::npos || space == std::string_view::npos || dash > space ||
            path == std::string_view::npos || line.substr(space + 1, 4) != "r-xp") {
            continue;
        }
        Mapping mapping;
        const char* text = line.data();
        std::from_chars(text, text + dash, mapping.begin, 16);
        std::from_chars(text + dash + 1, text + space, mapping.end, 16);
        if (mapping.end > mapping.begin) code.push_back(mapping);
    }
    return code;
}

// Whether a page of the mapping is the process's own copy (written to since it was mapped,
// as relocated code or a debugger's breakpoint): present, and not the file's page. Unknown
// counts as owned.
bool HoldsOwnPage(int pagemap, const Mapping& mapping, std::size_t pageSize) {
    constexpr std::uint64_t kPresent = 1ULL << 63;
    constexpr std::uint64_t kFileOrShared = 1ULL << 61;
    std::vector<std::uint64_t> entries((mapping.end - mapping.begin) / pageSize);
    const std::size_t bytes = entries.size() * sizeof(std::uint64_t);
    const off_t offset = static_cast<off_t>(mapping.begin / pageSize * sizeof(std::uint64_t));
    if (::pread(pagemap, entries.data(), bytes, offset) != static_cast<ssize_t>(bytes)) return true;
    for (const std::uint64_t entry : entries) {
        if ((entry & kPresent) != 0 && (entry & kFileOrShared) == 0) return true;
    }
    return false;
}

}  // namespace

std::size_t UnmapCodePages() {
    std::string maps;
    {
        std::ifstream file("/proc/self/maps");
        std::ostringstream text;
        text << file.rdbuf();
        maps = text.str();
    }
    const int pagemap = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (pagemap < 0) return 0;
    const auto pageSize = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    std::size_t total = 0;
    for (const Mapping& mapping : CodeMappings(maps)) {
        if (HoldsOwnPage(pagemap, mapping, pageSize)) continue;
        if (::madvise(reinterpret_cast<void*>(mapping.begin), mapping.end - mapping.begin,
                      MADV_DONTNEED) == 0) {
            total += (mapping.end - mapping.begin) / 1024;
        }
    }
    ::close(pagemap);
    return total;
}

#else

std::size_t UnmapCodePages() {
    return 0;
}

#endif

}  // namespace Platform
