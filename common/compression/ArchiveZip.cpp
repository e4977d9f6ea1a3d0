#include "common/compression/ArchiveZip.h"

#include <zip.h>

#include <array>
#include <cctype>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace ZazeZode::Common {

namespace fs = std::filesystem;

namespace {

using TextResult = Utils::AsyncResult<std::string>;
using BytesResult = Utils::AsyncResult<std::vector<std::uint8_t>>;
using EntriesResult = Utils::AsyncResult<std::vector<ZipEntry>>;

constexpr int BestCompression = 9;
constexpr zip_uint32_t UnixFileTypeMask = 0170000;
constexpr zip_uint32_t UnixSymbolicLink = 0120000;

// A zip without entries is its end-of-central-directory record alone; libzip writes no file
// at all for one, so this is written by hand.
constexpr std::array<std::uint8_t, 22> EmptyArchive = {0x50, 0x4b, 0x05, 0x06};

struct ZipDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipFileClose {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
struct ZipSourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipDiscard>;
using ZipFileHandle = std::unique_ptr<zip_file_t, ZipFileClose>;
using ZipSourceHandle = std::unique_ptr<zip_source_t, ZipSourceFree>;

std::string ErrorText(zip_error_t& error) {
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

std::string ErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    return ErrorText(error);
}

std::string Quoted(const fs::path& path) {
    // Built by appending: g++ 12 warns falsely on "'" + text + "'" at -O3.
    std::string text = "'";
    text += path.native();
    text += '\'';
    return text;
}

bool IsFolderEntry(std::string_view name) {
    return !name.empty() && (name.back() == '/' || name.back() == '\\');
}

bool IsLinkEntry(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) {
        return false;
    }
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & UnixFileTypeMask) == UnixSymbolicLink;
}

// The entry's path below the destination, or none when it is absolute or climbs out.
// Backslashes count as separators: some archivers write them.
std::optional<fs::path> RelativeEntryPath(std::string_view name) {
    std::string normal(name);
    for (char& c : normal) {
        if (c == '\\') c = '/';
    }
    if (normal.empty() || normal.front() == '/') return std::nullopt;
    if (normal.size() >= 2 && std::isalpha(static_cast<unsigned char>(normal[0])) &&
        normal[1] == ':') {
        return std::nullopt;
    }
    fs::path relative;
    std::size_t start = 0;
    while (start <= normal.size()) {
        std::size_t end = normal.find('/', start);
        if (end == std::string::npos) end = normal.size();
        const std::string_view part = std::string_view(normal).substr(start, end - start);
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") relative /= std::string(part);
        start = end + 1;
    }
    if (relative.empty()) return std::nullopt;
    return relative;
}

bool IsWithin(const fs::path& path, const fs::path& root) {
    const fs::path relative = path.lexically_relative(root);
    return !relative.empty() && *relative.begin() != "..";
}

// Streams one entry through the copy buffer; the sink returns false to stop with an error.
std::optional<std::string> ReadEntry(zip_t* archive, zip_uint64_t index,
                                     const std::function<bool(const char*, std::size_t)>& sink) {
    ZipFileHandle file(zip_fopen_index(archive, index, 0));
    if (!file) return std::string(zip_strerror(archive));
    std::array<char, ArchiveZip::BufferSize> buffer{};
    while (true) {
        const zip_int64_t read = zip_fread(file.get(), buffer.data(), buffer.size());
        if (read < 0) return std::string(zip_file_strerror(file.get()));
        if (read == 0) return std::nullopt;
        if (!sink(buffer.data(), static_cast<std::size_t>(read))) return std::string();
    }
}

std::optional<std::string> WriteWholeFile(const fs::path& path,
                                          std::span<const std::uint8_t> bytes) {
    const fs::path temporary = fs::path(path.string() + ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return "Cannot write " + Quoted(temporary);
        }
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return "Cannot write " + Quoted(path) + ": " + error.message();
    }
    return std::nullopt;
}

struct PackedFile {
    std::string name;
    std::vector<std::uint8_t> content;
};

std::optional<std::string> ReadWholeFile(const fs::path& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "Cannot read " + Quoted(path);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return "Cannot read " + Quoted(path);
    return std::nullopt;
}

// Files of a folder first, in listing order, then each subfolder the same way. Links are not
// followed, so a link cannot pull outside files in or loop the walk.
std::optional<std::string> CollectFiles(const fs::path& folder, const std::string& prefix,
                                        const fs::path& archivePath,
                                        std::vector<PackedFile>& files) {
    std::error_code error;
    std::vector<fs::path> subfolders;
    fs::directory_iterator it(folder, error);
    if (error) return "Cannot list " + Quoted(folder) + ": " + error.message();
    for (; it != fs::directory_iterator(); it.increment(error)) {
        const fs::file_status status = it->symlink_status(error);
        if (error) return "Cannot list " + Quoted(folder) + ": " + error.message();
        const fs::path& path = it->path();
        if (fs::is_directory(status)) {
            subfolders.push_back(path);
        } else if (fs::is_regular_file(status)) {
            // Packing a folder into itself must not swallow the previous archive.
            std::error_code ignored;
            if (fs::equivalent(path, archivePath, ignored)) continue;
            PackedFile file{prefix + path.filename().string(), {}};
            if (auto failure = ReadWholeFile(path, file.content)) return failure;
            files.push_back(std::move(file));
        }
    }
    if (error) return "Cannot list " + Quoted(folder) + ": " + error.message();
    for (const fs::path& subfolder : subfolders) {
        const std::string name = prefix + subfolder.filename().string() + "/";
        if (auto failure = CollectFiles(subfolder, name, archivePath, files)) return failure;
    }
    return std::nullopt;
}

// Adds the entries to an archive opened for writing; the contents must outlive its close.
template <class Entries>
std::optional<std::string> AddEntries(zip_t* archive, const Entries& entries) {
    const std::time_t now = std::time(nullptr);
    for (const auto& entry : entries) {
        const auto& [name, content] = entry;
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        if (source == nullptr) return std::string(zip_strerror(archive));
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            return "Cannot add '" + name + "': " + zip_strerror(archive);
        }
        const auto at = static_cast<zip_uint64_t>(index);
        if (zip_set_file_compression(archive, at, ZIP_CM_DEFLATE, BestCompression) < 0 ||
            zip_file_set_mtime(archive, at, now, 0) < 0) {
            return std::string(zip_strerror(archive));
        }
    }
    return std::nullopt;
}

struct PlannedEntry {
    zip_uint64_t index;
    std::string name;
    fs::path relative;
};

// Every file entry with its target below the destination; refuses the whole archive when any
// entry would lead outside, before a single file is written.
std::optional<std::string> PlanEntries(zip_t* archive, bool checkPaths,
                                       std::vector<PlannedEntry>& planned) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* rawName = zip_get_name(archive, index, 0);
        if (rawName == nullptr) return std::string(zip_strerror(archive));
        const std::string name = rawName;
        if (!checkPaths) {
            if (!IsFolderEntry(name)) planned.push_back({index, name, {}});
            continue;
        }
        const std::optional<fs::path> relative = RelativeEntryPath(name);
        if (!relative) return "Entry '" + name + "' leads outside the destination folder";
        if (IsLinkEntry(archive, index)) return "Entry '" + name + "' is a symbolic link";
        if (!IsFolderEntry(name)) planned.push_back({index, name, *relative});
    }
    return std::nullopt;
}

std::optional<std::string> ExtractEntry(zip_t* archive, const PlannedEntry& entry,
                                        const fs::path& root) {
    std::error_code error;
    const fs::path target = root / entry.relative;
    // Resolves links already in the destination, so one pointing elsewhere is caught here.
    const fs::path parent = fs::weakly_canonical(target.parent_path(), error);
    if (error) return "Cannot resolve " + Quoted(target) + ": " + error.message();
    if (!IsWithin(parent, root)) {
        return "Entry '" + entry.name + "' leads outside the destination folder";
    }
    fs::create_directories(parent, error);
    if (error) return "Cannot create " + Quoted(parent) + ": " + error.message();

    const fs::path file = parent / target.filename();
    const fs::path temporary = fs::path(file.string() + ".unzipping");
    std::optional<std::string> failure;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return "Cannot create " + Quoted(temporary);
        failure = ReadEntry(archive, entry.index, [&out](const char* data, std::size_t size) {
            out.write(data, static_cast<std::streamsize>(size));
            return static_cast<bool>(out);
        });
        out.flush();
        if (!failure && !out) failure = "Cannot write " + Quoted(temporary);
        if (failure && failure->empty()) failure = "Cannot write " + Quoted(temporary);
    }
    if (!failure) {
        // Replaces an existing file (or a link) of that name, never what a link points to.
        fs::rename(temporary, file, error);
        if (error) failure = "Cannot write " + Quoted(file) + ": " + error.message();
    }
    if (failure) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return "Cannot extract '" + entry.name + "': " + *failure;
    }
    return std::nullopt;
}

bool SetPassword(zip_t* archive, const std::string& password) {
    return password.empty() || zip_set_default_password(archive, password.c_str()) == 0;
}

}  // namespace

Utils::AsyncResult<std::string> ArchiveZip::Pack(const std::string& fileName,
                                                 const fs::path& folderPath,
                                                 const fs::path& archiveFolderPath) {
    std::error_code error;
    if (!fs::is_directory(folderPath, error)) {
        return TextResult::Failure(ErrorCode, "Folder not found: " + Quoted(folderPath));
    }
    if (!fs::is_directory(archiveFolderPath, error)) {
        return TextResult::Failure(ErrorCode,
                                   "Archive folder not found: " + Quoted(archiveFolderPath));
    }
    const fs::path archivePath = archiveFolderPath / fileName;

    std::vector<PackedFile> files;
    if (auto failure = CollectFiles(folderPath, "", archivePath, files)) {
        return TextResult::Failure(ErrorCode, *failure);
    }
    if (files.empty()) {
        if (auto failure = WriteWholeFile(archivePath, EmptyArchive)) {
            return TextResult::Failure(ErrorCode, *failure);
        }
        return TextResult(archivePath.string());
    }

    int openError = 0;
    ZipHandle archive(zip_open(archivePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &openError));
    if (!archive) {
        return TextResult::Failure(
            ErrorCode, "Cannot create " + Quoted(archivePath) + ": " + ErrorText(openError));
    }
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> entries;
    entries.reserve(files.size());
    for (PackedFile& file : files)
        entries.emplace_back(std::move(file.name), std::move(file.content));
    if (auto failure = AddEntries(archive.get(), entries)) {
        return TextResult::Failure(ErrorCode, *failure);
    }
    if (zip_close(archive.get()) < 0) {
        return TextResult::Failure(
            ErrorCode, "Cannot write " + Quoted(archivePath) + ": " + zip_strerror(archive.get()));
    }
    archive.release();
    return TextResult(archivePath.string());
}

Utils::AsyncResult<> ArchiveZip::Unpack(const fs::path& archivePath,
                                        const fs::path& destinationFolderPath,
                                        const std::string& password) {
    using Result = Utils::AsyncResult<>;
    int openError = 0;
    ZipHandle archive(zip_open(archivePath.c_str(), ZIP_RDONLY, &openError));
    if (!archive) {
        return Result::Failure(ErrorCode,
                               "Cannot open " + Quoted(archivePath) + ": " + ErrorText(openError));
    }
    if (!SetPassword(archive.get(), password)) {
        return Result::Failure(ErrorCode, zip_strerror(archive.get()));
    }
    std::vector<PlannedEntry> planned;
    if (auto failure = PlanEntries(archive.get(), true, planned)) {
        return Result::Failure(ErrorCode, *failure);
    }
    std::error_code error;
    const fs::path root = fs::weakly_canonical(fs::absolute(destinationFolderPath, error), error);
    if (error) {
        return Result::Failure(
            ErrorCode, "Cannot resolve " + Quoted(destinationFolderPath) + ": " + error.message());
    }
    for (const PlannedEntry& entry : planned) {
        if (auto failure = ExtractEntry(archive.get(), entry, root)) {
            return Result::Failure(ErrorCode, *failure);
        }
    }
    return Result();
}

Utils::AsyncResult<std::vector<std::uint8_t>> ArchiveZip::PackEntries(
    std::span<const ZipEntry> entries) {
    if (entries.empty()) return BytesResult({EmptyArchive.begin(), EmptyArchive.end()});

    zip_error_t error;
    zip_error_init(&error);
    ZipSourceHandle buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer) return BytesResult::Failure(ErrorCode, ErrorText(error));
    ZipHandle archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error));
    if (!archive) return BytesResult::Failure(ErrorCode, ErrorText(error));
    zip_error_fini(&error);
    // The archive takes the buffer over; this extra reference keeps it readable after close.
    zip_source_keep(buffer.get());

    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> named;
    named.reserve(entries.size());
    for (const ZipEntry& entry : entries) named.emplace_back(entry.Name, entry.Content);
    if (auto failure = AddEntries(archive.get(), named)) {
        return BytesResult::Failure(ErrorCode, *failure);
    }
    if (zip_close(archive.get()) < 0) {
        return BytesResult::Failure(ErrorCode, zip_strerror(archive.get()));
    }
    archive.release();

    zip_source_t* source = buffer.get();
    std::vector<std::uint8_t> bytes;
    if (zip_source_open(source) < 0) {
        return BytesResult::Failure(ErrorCode, zip_error_strerror(zip_source_error(source)));
    }
    bool ok = zip_source_seek(source, 0, SEEK_END) == 0;
    const zip_int64_t size = ok ? zip_source_tell(source) : -1;
    ok = size >= 0 && zip_source_seek(source, 0, SEEK_SET) == 0;
    if (ok) {
        bytes.resize(static_cast<std::size_t>(size));
        ok = zip_source_read(source, bytes.data(), bytes.size()) == size;
    }
    std::string reason = ok ? std::string() : zip_error_strerror(zip_source_error(source));
    zip_source_close(source);
    if (!ok) return BytesResult::Failure(ErrorCode, reason);
    return BytesResult(std::move(bytes));
}

Utils::AsyncResult<std::vector<ZipEntry>> ArchiveZip::ReadEntries(
    std::span<const std::uint8_t> archiveBytes, const std::string& password) {
    zip_error_t error;
    zip_error_init(&error);
    ZipSourceHandle buffer(
        zip_source_buffer_create(archiveBytes.data(), archiveBytes.size(), 0, &error));
    if (!buffer) return EntriesResult::Failure(ErrorCode, ErrorText(error));
    ZipHandle archive(zip_open_from_source(buffer.get(), ZIP_RDONLY, &error));
    if (!archive) return EntriesResult::Failure(ErrorCode, ErrorText(error));
    zip_error_fini(&error);
    buffer.release();  // owned by the archive from here on

    if (!SetPassword(archive.get(), password)) {
        return EntriesResult::Failure(ErrorCode, zip_strerror(archive.get()));
    }
    std::vector<PlannedEntry> planned;
    if (auto failure = PlanEntries(archive.get(), false, planned)) {
        return EntriesResult::Failure(ErrorCode, *failure);
    }
    std::vector<ZipEntry> entries;
    entries.reserve(planned.size());
    for (const PlannedEntry& entry : planned) {
        ZipEntry read{entry.name, {}};
        auto failure =
            ReadEntry(archive.get(), entry.index, [&read](const char* data, std::size_t size) {
                read.Content.insert(read.Content.end(), data, data + size);
                return true;
            });
        if (failure) {
            return EntriesResult::Failure(ErrorCode,
                                          "Cannot read '" + entry.name + "': " + *failure);
        }
        entries.push_back(std::move(read));
    }
    return EntriesResult(std::move(entries));
}

}  // namespace ZazeZode::Common
