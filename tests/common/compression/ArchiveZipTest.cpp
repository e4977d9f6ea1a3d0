#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/compression/ArchiveZip.h"
#include "tests/support/Support.h"

using namespace ZazeZode::Common;
namespace fs = std::filesystem;

namespace {

void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every regular file under the folder by its relative path, with its content.
std::map<std::string, std::string> Tree(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            files[fs::relative(entry.path(), root).generic_string()] = ReadText(entry.path());
        }
    }
    return files;
}

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

struct RawEntry {
    std::string name;
    std::string content;
    bool link = false;
};

// Writes an archive exactly as given, names unchecked, the way a hostile archiver would.
void WriteRawArchive(const fs::path& path, const std::vector<RawEntry>& entries) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const RawEntry& entry : entries) {
        zip_source_t* source =
            zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, 0);
        ASSERT_GE(index, 0) << entry.name;
        if (entry.link) {
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0,
                                             ZIP_OPSYS_UNIX, (0120777u) << 16);
        }
    }
    ASSERT_EQ(zip_close(archive), 0);
}

std::vector<std::string> EntryNames(const fs::path& archivePath) {
    std::ifstream in(archivePath, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    auto entries = ArchiveZip::ReadEntries(bytes);
    EXPECT_TRUE(entries.Success()) << entries.ToString();
    std::vector<std::string> names;
    for (const ZipEntry& entry : entries.Result()) names.push_back(entry.Name);
    return names;
}

}  // namespace

TEST(ArchiveZip, PacksFilesBeforeSubfoldersAndUnpacksTheSameTree) {
    TestSupport::TempDir temp;
    const fs::path source = temp.Path() / "save";
    WriteText(source / "a.json", "{\"a\":1}");
    WriteText(source / "sub" / "b.json", "{\"b\":2}");
    WriteText(source / "sub" / "deeper" / "c.state", "");
    WriteText(source / "\xd0\xb8\xd0\xb3\xd1\x80\xd0\xb0.json", "cyrillic");
    const fs::path archives = temp.Path() / "out";
    fs::create_directories(archives);

    auto packed = ArchiveZip::Pack("save.zip", source, archives);
    ASSERT_TRUE(packed.Success()) << packed.ToString();
    EXPECT_EQ(packed.Result(), (archives / "save.zip").string());

    const std::vector<std::string> names = EntryNames(archives / "save.zip");
    ASSERT_EQ(names.size(), 4u);
    // Top-level files (in listing order) come before anything in a subfolder.
    EXPECT_EQ(std::count(names.begin(), names.begin() + 2, "a.json"), 1);
    EXPECT_EQ(names[2], "sub/b.json");
    EXPECT_EQ(names[3], "sub/deeper/c.state");

    const fs::path target = temp.Path() / "restored" / "nested";
    auto unpacked = ArchiveZip::Unpack(archives / "save.zip", target);
    ASSERT_TRUE(unpacked.Success()) << unpacked.ToString();
    EXPECT_EQ(Tree(target), Tree(source));
}

TEST(ArchiveZip, UnpackReplacesExistingFilesAndKeepsOthers) {
    TestSupport::TempDir temp;
    WriteText(temp.Path() / "src" / "a.json", "new");
    fs::create_directories(temp.Path() / "out");
    ASSERT_TRUE(ArchiveZip::Pack("x.zip", temp.Path() / "src", temp.Path() / "out").Success());
    WriteText(temp.Path() / "dst" / "a.json", "old and longer");
    WriteText(temp.Path() / "dst" / "keep.json", "kept");

    ASSERT_TRUE(ArchiveZip::Unpack(temp.Path() / "out" / "x.zip", temp.Path() / "dst").Success());
    EXPECT_EQ(ReadText(temp.Path() / "dst" / "a.json"), "new");
    EXPECT_EQ(ReadText(temp.Path() / "dst" / "keep.json"), "kept");
    EXPECT_FALSE(fs::exists(temp.Path() / "dst" / "a.json.unzipping"));
}

TEST(ArchiveZip, PackingAnEmptyFolderWritesAValidEmptyArchive) {
    TestSupport::TempDir temp;
    fs::create_directories(temp.Path() / "empty");
    auto packed = ArchiveZip::Pack("e.zip", temp.Path() / "empty", temp.Path());
    ASSERT_TRUE(packed.Success()) << packed.ToString();
    ASSERT_TRUE(fs::exists(packed.Result()));
    EXPECT_TRUE(EntryNames(packed.Result()).empty());
    EXPECT_TRUE(ArchiveZip::Unpack(packed.Result(), temp.Path() / "dst").Success());
}

TEST(ArchiveZip, PackingIntoThePackedFolderLeavesTheOldArchiveOut) {
    TestSupport::TempDir temp;
    WriteText(temp.Path() / "a.json", "1");
    ASSERT_TRUE(ArchiveZip::Pack("self.zip", temp.Path(), temp.Path()).Success());
    ASSERT_TRUE(ArchiveZip::Pack("self.zip", temp.Path(), temp.Path()).Success());
    EXPECT_EQ(EntryNames(temp.Path() / "self.zip"), std::vector<std::string>{"a.json"});
}

TEST(ArchiveZip, PackFailsWithCodeOneForMissingFolders) {
    TestSupport::TempDir temp;
    fs::create_directories(temp.Path() / "src");
    WriteText(temp.Path() / "src" / "a.json", "1");
    const std::vector<std::pair<fs::path, fs::path>> cases = {
        {temp.Path() / "missing", temp.Path()},
        {temp.Path() / "src", temp.Path() / "no-such-folder"},
    };
    for (const auto& [folder, archiveFolder] : cases) {
        auto result = ArchiveZip::Pack("a.zip", folder, archiveFolder);
        EXPECT_FALSE(result.Success());
        EXPECT_EQ(result.ErrorCode(), 1);
        EXPECT_FALSE(result.ErrorMessage().empty());
        EXPECT_FALSE(fs::exists(archiveFolder / "a.zip"));
    }
    EXPECT_FALSE(fs::exists(temp.Path() / "no-such-folder"));
}

TEST(ArchiveZip, UnpackFailsForMissingOrDamagedArchivesAndExtractsNothing) {
    TestSupport::TempDir temp;
    WriteText(temp.Path() / "junk.zip", "this is not an archive");
    for (const fs::path& archive : {temp.Path() / "missing.zip", temp.Path() / "junk.zip"}) {
        auto result = ArchiveZip::Unpack(archive, temp.Path() / "dst");
        EXPECT_FALSE(result.Success()) << archive;
        EXPECT_EQ(result.ErrorCode(), 1);
        EXPECT_NE(result.ErrorMessage().find(archive.filename().string()), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(temp.Path() / "dst"));
}

TEST(ArchiveZip, UnpackOfFolderEntriesOnlyCreatesNothing) {
    TestSupport::TempDir temp;
    WriteRawArchive(temp.Path() / "dirs.zip", {{"a/", ""}, {"a/b/", ""}});
    auto result = ArchiveZip::Unpack(temp.Path() / "dirs.zip", temp.Path() / "dst");
    ASSERT_TRUE(result.Success()) << result.ToString();
    EXPECT_FALSE(fs::exists(temp.Path() / "dst"));
}

TEST(ArchiveZip, UnpackRefusesEntriesThatEscapeTheDestination) {
    const std::vector<std::vector<RawEntry>> archives = {
        {{"ok.json", "1"}, {"../evil.txt", "x"}},
        {{"ok.json", "1"}, {"sub/../../evil.txt", "x"}},
        {{"ok.json", "1"}, {"/tmp/evil.txt", "x"}},
        {{"ok.json", "1"}, {"..\\evil.txt", "x"}},
        {{"ok.json", "1"}, {"C:/evil.txt", "x"}},
        {{"ok.json", "1"}, {"link", "../../outside", true}},
    };
    for (std::size_t i = 0; i < archives.size(); ++i) {
        TestSupport::TempDir temp;
        const fs::path archive = temp.Path() / "evil.zip";
        WriteRawArchive(archive, archives[i]);
        const fs::path destination = temp.Path() / "a" / "b";
        auto result = ArchiveZip::Unpack(archive, destination);
        EXPECT_FALSE(result.Success()) << "case " << i;
        EXPECT_EQ(result.ErrorCode(), 1);
        EXPECT_NE(result.ErrorMessage().find(archives[i][1].name), std::string::npos)
            << result.ErrorMessage();
        // Refused before anything is written, the harmless entry included.
        EXPECT_FALSE(fs::exists(destination)) << "case " << i;
        EXPECT_FALSE(fs::exists(temp.Path() / "a" / "evil.txt")) << "case " << i;
        EXPECT_FALSE(fs::exists(temp.Path() / "evil.txt")) << "case " << i;
    }
}

TEST(ArchiveZip, UnpackRefusesToWriteThroughALinkLeadingOutOfTheDestination) {
    TestSupport::TempDir temp;
    const fs::path outside = temp.Path() / "outside";
    const fs::path destination = temp.Path() / "dst";
    fs::create_directories(outside);
    fs::create_directories(destination / "inner");
    fs::create_directory_symlink(outside, destination / "escape");
    fs::create_directory_symlink(destination / "inner", destination / "alias");
    WriteRawArchive(temp.Path() / "a.zip", {{"alias/fine.json", "1"}, {"escape/new/x.json", "2"}});

    auto result = ArchiveZip::Unpack(temp.Path() / "a.zip", destination);
    EXPECT_FALSE(result.Success());
    EXPECT_NE(result.ErrorMessage().find("escape/new/x.json"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(outside));
    // A link that stays inside the destination is fine.
    EXPECT_EQ(ReadText(destination / "inner" / "fine.json"), "1");
}

TEST(ArchiveZip, UnpackUsesThePasswordForEncryptedEntries) {
    if (!zip_encryption_method_supported(ZIP_EM_AES_256, 1)) GTEST_SKIP() << "no AES in libzip";
    TestSupport::TempDir temp;
    const fs::path archivePath = temp.Path() / "locked.zip";
    {
        int error = 0;
        zip_t* archive = zip_open(archivePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        ASSERT_NE(archive, nullptr);
        static const std::string content = "secret content";
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, "s.json", source, 0);
        ASSERT_EQ(zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256,
                                          "pass"),
                  0);
        ASSERT_EQ(zip_close(archive), 0);
    }
    EXPECT_FALSE(ArchiveZip::Unpack(archivePath, temp.Path() / "none").Success());
    EXPECT_FALSE(fs::exists(temp.Path() / "none" / "s.json"));
    EXPECT_FALSE(ArchiveZip::Unpack(archivePath, temp.Path() / "wrong", "nope").Success());
    EXPECT_FALSE(fs::exists(temp.Path() / "wrong" / "s.json"));
    auto result = ArchiveZip::Unpack(archivePath, temp.Path() / "right", "pass");
    ASSERT_TRUE(result.Success()) << result.ToString();
    EXPECT_EQ(ReadText(temp.Path() / "right" / "s.json"), "secret content");
}

TEST(ArchiveZip, PackEntriesBuildsAnArchiveInMemoryThatReadsBack) {
    const std::vector<ZipEntry> entries = {
        {"player.state", Bytes("0123456789abcdef0123456789abcdefeyJ9")},
        {"empty.state", {}},
        {"\xd1\x8f.state", Bytes("utf-8 name")},
    };
    auto packed = ArchiveZip::PackEntries(entries);
    ASSERT_TRUE(packed.Success()) << packed.ToString();
    auto read = ArchiveZip::ReadEntries(packed.Result());
    ASSERT_TRUE(read.Success()) << read.ToString();
    EXPECT_EQ(read.Result(), entries);

    auto none = ArchiveZip::PackEntries({});
    ASSERT_TRUE(none.Success());
    EXPECT_TRUE(ArchiveZip::ReadEntries(none.Result()).Result().empty());

    const std::vector<ZipEntry> twice = {{"a.state", {}}, {"a.state", {}}};
    EXPECT_EQ(ArchiveZip::PackEntries(twice).ErrorCode(), 1);
    EXPECT_EQ(ArchiveZip::ReadEntries(Bytes("not a zip")).ErrorCode(), 1);
}
