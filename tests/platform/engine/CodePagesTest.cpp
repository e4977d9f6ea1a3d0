#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/CodePages.h"
#include "tests/support/Support.h"

namespace Platform {
namespace {

constexpr std::size_t kPages = 16;

// The resident kibibytes of the mapping that starts at address, from the process's maps.
long ResidentKib(const void* address) {
    std::ifstream smaps("/proc/self/smaps");
    char start[32];
    std::snprintf(start, sizeof start, "%lx-", reinterpret_cast<unsigned long>(address));
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        if (line.rfind(start, 0) == 0) inside = true;
        if (inside && line.rfind("Rss:", 0) == 0) return std::stol(line.substr(4));
    }
    return -1;
}

class CodePagesTest : public ::testing::Test {
protected:
    // A file of pages, each filled with its own number, mapped privately with the access.
    std::uint8_t* Map(const char* name, int protection) {
        const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        size_ = kPages * page;
        const std::filesystem::path path = dir_.Path() / name;
        {
            std::ofstream out(path, std::ios::binary);
            for (std::size_t i = 0; i < size_; ++i) out.put(static_cast<char>(i / page));
        }
        FILE* file = std::fopen(path.c_str(), "rb");
        void* data = ::mmap(nullptr, size_, protection, MAP_PRIVATE, ::fileno(file), 0);
        std::fclose(file);
        if (data == MAP_FAILED) return nullptr;
        mapped_.push_back(data);
        auto* bytes = static_cast<std::uint8_t*>(data);
        volatile std::uint8_t sum = 0;
        for (std::size_t i = 0; i < size_; i += page) sum = sum + bytes[i];
        return bytes;
    }
    void TearDown() override {
        for (void* data : mapped_) ::munmap(data, size_);
    }

    TestSupport::TempDir dir_;
    std::size_t size_ = 0;
    std::vector<void*> mapped_;
};

#if defined(__linux__)

// A file's pages mapped to be executed leave the resident set and read back the same; a
// mapping holding a page written since (as relocated code would) keeps it, else the write
// would be lost.
TEST_F(CodePagesTest, LetsGoOfCleanCodeAndKeepsWrittenPages) {
    std::uint8_t* clean = Map("clean", PROT_READ | PROT_EXEC);
    std::uint8_t* written = Map("written", PROT_READ | PROT_WRITE);
    ASSERT_NE(clean, nullptr);
    ASSERT_NE(written, nullptr);
    written[0] = 0xAB;
    ASSERT_EQ(::mprotect(written, size_, PROT_READ | PROT_EXEC), 0);
    ASSERT_GT(ResidentKib(clean), 0);
    const long writtenBefore = ResidentKib(written);

    EXPECT_GT(UnmapCodePages(), 0u);

    EXPECT_EQ(ResidentKib(clean), 0);
    EXPECT_EQ(ResidentKib(written), writtenBefore);
    EXPECT_EQ(written[0], 0xAB);
    const std::size_t page = size_ / kPages;
    for (std::size_t i = 0; i < kPages; ++i) EXPECT_EQ(clean[i * page + 1], i) << "page " << i;
    EXPECT_EQ(written[page], 1);
}

#endif

}  // namespace
}  // namespace Platform
