#include "core/files/LocalFilesManager.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

#include "common/compression/ArchiveZip.h"
#include "common/security/Security.h"
#include "common/security/Utf8Text.h"
#include "core/files/FileErrorCodes.h"
#include "core/files/PosixFileWriter.h"
#include "platform/async/ParallelFor.h"
#include "platform/async/RunOnThreadPool.h"
#include "platform/log/Log.h"

namespace ZazeZode::Core {

namespace fs = std::filesystem;
using Common::Utils::AsyncResult;

namespace {

const std::string Tag = Platform::LogTag("LocalFilesManager");

AsyncResult<> Missing(const std::string& path) {
    return AsyncResult<>::Failure(FileErrorCodes::FileMissing, Tag + "File dont exist " + path);
}

AsyncResult<> IOFailure(const std::string& what, const std::string& path, std::error_code error) {
    return AsyncResult<>::Failure(FileErrorCodes::IOError,
                                  Tag + what + " " + path + ": " + error.message());
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::string ParentOf(const std::string& path) {
    return fs::path(path).parent_path().generic_string();
}

// Where a rename cannot reach: the file and the folder lie on different file systems.
bool OnOtherDevices(const std::string& file, const std::string& folder) {
    struct stat fileStatus {};
    struct stat folderStatus {};
    return ::stat(file.c_str(), &fileStatus) == 0 &&
           ::stat(folder.empty() ? "." : folder.c_str(), &folderStatus) == 0 &&
           fileStatus.st_dev != folderStatus.st_dev;
}

AsyncResult<std::vector<std::uint8_t>> ReadBytes(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) return Missing(path);
    if (!fs::is_regular_file(status)) {
        return IOFailure("Cannot read", path, std::make_error_code(std::errc::is_a_directory));
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return IOFailure("Cannot open", path, LastError());
    std::vector<std::uint8_t> bytes;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        in.read(reinterpret_cast<char*>(bytes.data()), size);
    }
    if (!in) return IOFailure("Cannot read", path, LastError());
    return bytes;
}

// The text without a leading byte-order mark.
std::string ToText(std::span<const std::uint8_t> bytes) {
    std::size_t start = 0;
    if (bytes.size() >= 3 && bytes[0] == 0xef && bytes[1] == 0xbb && bytes[2] == 0xbf) start = 3;
    return Common::Utf8Text(bytes.subspan(start));
}

AsyncResult<std::string> ReadText(const std::string& path) {
    AsyncResult<std::vector<std::uint8_t>> bytes = ReadBytes(path);
    if (!bytes.Success()) return AsyncResult<>(bytes);
    return ToText(bytes.Result());
}

AsyncResult<std::string> ReadDecoded(const ICoder& coder, const std::string& path) {
    AsyncResult<std::string> text = ReadText(path);
    if (!text.Success()) return text;
    return coder.Decode(text.Result());
}

// The files and the folders (links followed) directly in a folder whose names match, straight
// from the folder's records; either kind not wanted when its list is null.
std::error_code ListTop(const std::string& folder, const std::string& pattern,
                        std::vector<std::string>* files, std::vector<std::string>* directories) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return LastError();
    const std::string prefix = folder.ends_with('/') ? folder : folder + "/";
    std::error_code error;
    while (true) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) {
            if (errno != 0) error = LastError();
            break;
        }
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (!LocalFilesManager::MatchesPattern(name, pattern)) continue;
        std::string path = prefix + std::string(name);
        bool isDirectory = entry->d_type == DT_DIR;
        bool isFile = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat status {};
            if (::stat(path.c_str(), &status) != 0) continue;
            isDirectory = S_ISDIR(status.st_mode);
            isFile = S_ISREG(status.st_mode);
        }
        if (isDirectory && directories != nullptr) directories->push_back(std::move(path));
        if (isFile && files != nullptr) files->push_back(std::move(path));
    }
    ::closedir(dir);
    return error;
}

}  // namespace

LocalFilesManager::LocalFilesManager(std::shared_ptr<const ICoder> coder,
                                     LocalFilesSettings settings,
                                     std::shared_ptr<IFileWriter> writer)
    : coder_(std::move(coder)), settings_(std::move(settings)), writer_(std::move(writer)) {
    if (!writer_) writer_ = std::make_shared<PosixFileWriter>();
}

Platform::Task<LocalFilesManager::Result<>> LocalFilesManager::Init() {
    // An empty root would put every module's files at the top of the file system.
    if (settings_.DataPath.empty() || settings_.CachePath.empty()) {
        co_return Result<>::Failure(FileErrorCodes::IOError, Tag + "No data or cache folder set");
    }
    dataPath_ = settings_.DataPath;
    cachePath_ = settings_.CachePath;
    for (const std::string& root : {dataPath_, cachePath_}) {
        Result<> created = CreateDirectory(root);
        if (!created.Success()) co_return created;
    }
    co_return Result<>();
}

LocalFilesManager::Result<LocalFilesManager::Bytes> LocalFilesManager::LoadByteFile(
    const std::string& path) const {
    return ReadBytes(path);
}

Platform::Task<LocalFilesManager::Result<LocalFilesManager::Bytes>>
LocalFilesManager::LoadByteFileAsync(std::string path) const {
    // Named first: g++ 12 destroys a capturing temporary in a co_await operand twice.
    Platform::Task<Result<Bytes>> read =
        Platform::RunOnThreadPool([path] { return ReadBytes(path); });
    co_return co_await std::move(read);
}

LocalFilesManager::Result<std::string> LocalFilesManager::LoadTextFile(
    const std::string& path) const {
    return ReadText(path);
}

Platform::Task<LocalFilesManager::Result<std::string>> LocalFilesManager::LoadTextFileAsync(
    std::string path) const {
    Platform::Task<Result<std::string>> read =
        Platform::RunOnThreadPool([path] { return ReadText(path); });
    co_return co_await std::move(read);
}

LocalFilesManager::Result<> LocalFilesManager::SaveTextFile(const std::string& path,
                                                            std::string_view text) {
    return writer_->Write(path, text, false);
}

LocalFilesManager::Result<> LocalFilesManager::SecureSaveTextFile(const std::string& path,
                                                                  std::string_view text) {
    return SecureSave(path, text, false);
}

LocalFilesManager::Result<> LocalFilesManager::SecureSave(const std::string& path,
                                                          std::string_view text, bool ownerOnly) {
    const std::string temp = path + TempSuffix;
    Result<> written;
    if (ownerOnly) {
        // A leftover from an interrupted save (or a link put in its place) is not written
        // into: the file is made private before any byte is in it, and the writer keeps the mode.
        (void)writer_->Remove(temp);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            return Result<>::Failure(
                FileErrorCodes::IOError,
                "[LocalFilesManager] Cannot create " + temp + ": " + std::strerror(errno));
        }
        ::close(fd);
        written = writer_->Write(temp, text, true);
    } else {
        // Over a leftover's own blocks: a file made anew costs the disk more than the flush.
        written = writer_->WriteFiles({{temp, text}});
    }
    if (!written.Success()) {
        (void)writer_->Remove(temp);
        return written;
    }
    Result<> replaced = ReplaceFile(temp, path);
    if (!replaced.Success()) (void)writer_->Remove(temp);
    return replaced;
}

LocalFilesManager::Result<> LocalFilesManager::FlushFiles(const std::vector<std::string>& paths) {
    Result<> synced = writer_->SyncFiles(paths);
    if (!synced.Success()) return synced;
    return SyncFoldersOf(paths);
}

LocalFilesManager::Result<> LocalFilesManager::SyncFoldersOf(
    const std::vector<std::string>& paths) {
    std::set<std::string> folders;
    for (const std::string& path : paths) folders.insert(ParentOf(path));
    for (const std::string& folder : folders) {
        Result<> flushed = writer_->SyncFolder(folder);
        if (!flushed.Success()) return flushed;
    }
    return {};
}

namespace {

// Sixteen texts a task: handing a task to a worker costs about what encoding a state does,
// and the coder digests sixteen texts side by side for little more than one. Each task's
// results at their texts' places.
template <class Outcome, class Encode>
std::vector<Outcome> InTasks(std::size_t count, Encode encode) {
    std::vector<Outcome> outcomes(count);
    constexpr std::size_t TextsPerTask = 16;
    const std::size_t tasks = (count + TextsPerTask - 1) / TextsPerTask;
    Platform::ParallelFor(tasks, [&](std::size_t task) {
        const std::size_t first = task * TextsPerTask;
        const std::size_t end = std::min(count, first + TextsPerTask);
        std::vector<Outcome> done = encode(first, end - first);
        for (std::size_t i = first; i < end; ++i) outcomes[i] = std::move(done[i - first]);
    });
    return outcomes;
}

}  // namespace

LocalFilesManager::Result<std::vector<std::string>> LocalFilesManager::EncodeTexts(
    const std::vector<std::string_view>& texts) const {
    std::vector<Result<std::string>> encoded =
        InTasks<Result<std::string>>(texts.size(), [&](std::size_t first, std::size_t n) {
            return coder_->EncodeMany(std::span(texts).subspan(first, n));
        });
    std::vector<std::string> result;
    result.reserve(texts.size());
    for (Result<std::string>& text : encoded) {
        if (!text.Success()) {
            Platform::Log::Error(text.ToString());
            return Result<>(text);
        }
        result.push_back(std::move(text).Result());
    }
    return result;
}

std::optional<std::size_t> LocalFilesManager::EncodedLength(std::size_t size) const {
    return coder_->EncodedLength(size);
}

LocalFilesManager::Result<> LocalFilesManager::EncodeTextsInto(
    const std::vector<std::string_view>& texts, std::span<char* const> outs) const {
    const std::vector<Result<>> written = InTasks<Result<>>(texts.size(), [&](std::size_t first,
                                                                              std::size_t n) {
        return coder_->EncodeManyInto(std::span(texts).subspan(first, n), outs.subspan(first, n));
    });
    for (const Result<>& text : written) {
        if (!text.Success()) {
            // Logged as a failed encoding always is.
            Platform::Log::Error(Result<std::string>(text).ToString());
            return text;
        }
    }
    return {};
}

LocalFilesManager::Result<std::string> LocalFilesManager::DecodeBytes(
    std::string_view bytes) const {
    return coder_->Decode(
        ToText(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
}

LocalFilesManager::Result<> LocalFilesManager::SaveTextFilesInPlace(
    const std::vector<FileText>& files, Flushed flushed) {
    std::vector<IFileWriter::FileBytes> bytes;
    bytes.reserve(files.size());
    for (const FileText& file : files) bytes.push_back({file.path, file.text});
    if (flushed == Flushed::Nothing) return writer_->OverwriteFiles(bytes);
    Result<> written = writer_->WriteFiles(bytes);
    if (!written.Success() || flushed == Flushed::Bytes) return written;
    std::vector<std::string> paths;
    paths.reserve(files.size());
    for (const FileText& file : files) paths.push_back(file.path);
    return SyncFoldersOf(paths);
}

LocalFilesManager::Result<> LocalFilesManager::SaveEncodeFilesDurably(
    const std::vector<FileText>& files) {
    std::vector<std::string_view> texts;
    texts.reserve(files.size());
    for (const FileText& file : files) texts.push_back(file.text);
    Result<std::vector<std::string>> encoded = EncodeTexts(texts);
    if (!encoded.Success()) return Result<>(encoded);
    std::vector<FileText> written;
    written.reserve(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        written.push_back({files[i].path, encoded.Result()[i]});
    }
    return SaveTextFilesInPlace(written, Flushed::BytesAndNames);
}

LocalFilesManager::Result<std::string> LocalFilesManager::LoadEncodeFile(
    const std::string& path) const {
    return ReadDecoded(*coder_, path);
}

Platform::Task<LocalFilesManager::Result<std::string>> LocalFilesManager::LoadEncodeFileAsync(
    std::string path, Platform::CancellationToken cancellationToken) const {
    Platform::Task<Result<std::string>> read = Platform::RunOnThreadPool(
        [coder = coder_, path] { return ReadDecoded(*coder, path); }, cancellationToken);
    co_return co_await std::move(read);
}

LocalFilesManager::Result<> LocalFilesManager::SaveEncodeFile(const std::string& path,
                                                              std::string_view text) {
    return Encoded(path, text, false);
}

LocalFilesManager::Result<> LocalFilesManager::SecureSaveEncodeFile(const std::string& path,
                                                                    std::string_view text) {
    return Encoded(path, text, true);
}

LocalFilesManager::Result<> LocalFilesManager::SecureSavePrivateEncodeFile(const std::string& path,
                                                                           std::string_view text) {
    return Encoded(path, text, true, true);
}

LocalFilesManager::Result<> LocalFilesManager::Encoded(const std::string& path,
                                                       std::string_view text, bool secure,
                                                       bool ownerOnly) {
    Result<std::string> encoded = coder_->Encode(text);
    if (!encoded.Success()) {
        Platform::Log::Error(encoded.ToString());
        return encoded;
    }
    return secure ? SecureSave(path, encoded.Result(), ownerOnly)
                  : SaveTextFile(path, encoded.Result());
}

LocalFilesManager::Result<> LocalFilesManager::DeleteFile(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (!fs::exists(status)) return {};
    if (fs::is_directory(status)) {
        return IOFailure("Cannot delete", path, std::make_error_code(std::errc::is_a_directory));
    }
    return writer_->Remove(path);
}

bool LocalFilesManager::ExistsFile(const std::string& path) const {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

LocalFilesManager::Result<> LocalFilesManager::ReplaceFile(const std::string& sourcePath,
                                                           const std::string& destinationPath) {
    if (!ExistsFile(sourcePath)) return Missing(sourcePath);
    // rename replaces the destination in one step, or leaves it untouched when it fails; it
    // is durable only once the folder is flushed too.
    Result<> renamed = writer_->Rename(sourcePath, destinationPath);
    if (renamed.Success()) return writer_->SyncFolder(ParentOf(destinationPath));
    if (!OnOtherDevices(sourcePath, ParentOf(destinationPath))) return renamed;
    // Across file systems: a complete copy beside the destination, then the one-step rename.
    Result<> copied = CopyFile(sourcePath, destinationPath, true);
    if (!copied.Success()) return copied;
    (void)writer_->Remove(sourcePath);
    return {};
}

LocalFilesManager::Result<> LocalFilesManager::RenameFile(const std::string& sourcePath,
                                                          const std::string& destinationPath) {
    if (!ExistsFile(sourcePath)) return Missing(sourcePath);
    return writer_->Rename(sourcePath, destinationPath);
}

LocalFilesManager::Result<> LocalFilesManager::CopyFile(const std::string& sourcePath,
                                                        const std::string& destinationPath,
                                                        bool overwrite) {
    if (!ExistsFile(sourcePath)) return Missing(sourcePath);
    std::error_code error;
    if (!overwrite && fs::exists(fs::symlink_status(destinationPath, error))) {
        return IOFailure("Cannot copy onto", destinationPath,
                         std::make_error_code(std::errc::file_exists));
    }
    AsyncResult<Bytes> bytes = ReadBytes(sourcePath);
    if (!bytes.Success()) return bytes;
    const std::string temp = destinationPath + ".copy" + TempSuffix;
    (void)writer_->Remove(temp);
    const Bytes& content = bytes.Result();
    Result<> written = writer_->Write(
        temp, std::string_view(reinterpret_cast<const char*>(content.data()), content.size()),
        true);
    if (written.Success()) written = writer_->Rename(temp, destinationPath);
    if (!written.Success()) {
        (void)writer_->Remove(temp);
        return written;
    }
    return writer_->SyncFolder(ParentOf(destinationPath));
}

LocalFilesManager::Result<> LocalFilesManager::MoveFile(const std::string& sourcePath,
                                                        const std::string& destinationPath,
                                                        bool overwrite) {
    if (!ExistsFile(sourcePath)) return Missing(sourcePath);
    std::error_code error;
    if (!overwrite && fs::exists(fs::symlink_status(destinationPath, error))) {
        return IOFailure("Cannot move onto", destinationPath,
                         std::make_error_code(std::errc::file_exists));
    }
    // Replacing in one step keeps the old destination until the new one is in place.
    return ReplaceFile(sourcePath, destinationPath);
}

bool LocalFilesManager::MatchesPattern(std::string_view name, std::string_view pattern) {
    if (pattern == "*.*" || pattern.empty()) pattern = "*";
    // Greedy match with one backtrack point, linear in practice.
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::vector<std::string> LocalFilesManager::List(const std::string& directoryPath,
                                                 const std::string& searchPattern,
                                                 SearchOption searchOption,
                                                 bool directories) const {
    std::vector<std::string> paths;
    std::error_code error;
    if (!fs::is_directory(directoryPath, error)) return paths;
    auto take = [&](const fs::directory_entry& entry) {
        std::error_code ignored;
        const bool isDirectory = entry.is_directory(ignored);
        const bool wanted = directories ? isDirectory : entry.is_regular_file(ignored);
        if (wanted && MatchesPattern(entry.path().filename().string(), searchPattern)) {
            paths.push_back(entry.path().generic_string());
        }
    };
    if (searchOption == SearchOption::AllDirectories) {
        for (auto it = fs::recursive_directory_iterator(directoryPath, error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
            take(*it);
        }
    } else {
        error = ListTop(directoryPath, searchPattern, directories ? nullptr : &paths,
                        directories ? &paths : nullptr);
    }
    if (error) {
        Platform::Log::Error(Tag + "Cannot list " + directoryPath + ": " + error.message());
        return {};
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::vector<std::string> LocalFilesManager::GetFiles(const std::string& directoryPath,
                                                     const std::string& searchPattern,
                                                     SearchOption searchOption) const {
    return List(directoryPath, searchPattern, searchOption, false);
}

std::vector<std::string> LocalFilesManager::GetDirectories(const std::string& directoryPath,
                                                           const std::string& searchPattern,
                                                           SearchOption searchOption) const {
    return List(directoryPath, searchPattern, searchOption, true);
}

IFilesManager::FolderEntries LocalFilesManager::ListFolder(const std::string& directoryPath) const {
    FolderEntries entries;
    std::error_code error;
    if (!fs::is_directory(directoryPath, error)) return entries;
    error = ListTop(directoryPath, "*", &entries.files, &entries.directories);
    if (error) {
        Platform::Log::Error(Tag + "Cannot list " + directoryPath + ": " + error.message());
        return {};
    }
    std::sort(entries.files.begin(), entries.files.end());
    std::sort(entries.directories.begin(), entries.directories.end());
    return entries;
}

LocalFilesManager::Result<> LocalFilesManager::CreateDirectory(const std::string& path) {
    // The missing levels, innermost first; each is made durable in its parent.
    std::vector<fs::path> missing;
    std::error_code error;
    fs::path level = fs::path(path).lexically_normal();
    if (level.filename().empty()) level = level.parent_path();
    while (!level.empty() && !fs::exists(fs::symlink_status(level, error))) {
        missing.push_back(level);
        const fs::path parent = level.parent_path();
        if (parent == level) break;
        level = parent;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        Result<> created = writer_->CreateFolder(it->generic_string());
        if (!created.Success()) return created;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        Result<> flushed = writer_->SyncFolder(it->parent_path().generic_string());
        if (!flushed.Success()) return flushed;
    }
    if (!fs::is_directory(path, error)) {
        return IOFailure("Cannot create the folder", path,
                         std::make_error_code(std::errc::not_a_directory));
    }
    return {};
}

bool LocalFilesManager::ExistsDirectory(const std::string& path) const {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

LocalFilesManager::Result<> LocalFilesManager::DeleteDirectory(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (!fs::exists(status)) return {};
    if (!fs::is_directory(status)) {
        return IOFailure("Cannot delete the folder", path,
                         std::make_error_code(std::errc::not_a_directory));
    }
    // One name at a time, each folder after everything in it; links are removed, not followed.
    std::vector<std::string> entries{fs::path(path).generic_string()};
    for (auto it = fs::recursive_directory_iterator(path, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        entries.push_back(it->path().generic_string());
    }
    if (error) return IOFailure("Cannot delete the folder", path, error);
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        Result<> removed = writer_->Remove(*it);
        if (!removed.Success()) return removed;
    }
    return {};
}

LocalFilesManager::Result<> LocalFilesManager::MoveDirectory(const std::string& sourcePath,
                                                             const std::string& destinationPath,
                                                             bool namesInside) {
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(sourcePath, error))) {
        return IOFailure("Cannot move the folder", sourcePath,
                         std::make_error_code(std::errc::not_a_directory));
    }
    // rename would also replace an empty folder there.
    if (fs::exists(fs::symlink_status(destinationPath, error))) {
        return IOFailure("Cannot move the folder onto", destinationPath,
                         std::make_error_code(std::errc::file_exists));
    }
    Result<> renamed = writer_->Rename(sourcePath, destinationPath);
    if (!renamed.Success()) return renamed;
    // The folder's own names first: it must not come back after a power cut with what was
    // removed from it.
    if (namesInside) {
        Result<> flushed = writer_->SyncFolder(destinationPath);
        if (!flushed.Success()) return flushed;
    }
    return SyncFoldersOf({sourcePath, destinationPath});
}

std::string LocalFilesManager::GetDataPath(std::string_view name) const {
    return dataPath_ + "/" + std::string(name);
}

std::string LocalFilesManager::GetCachePath(std::string_view name) const {
    return cachePath_ + "/" + std::string(name);
}

LocalFilesManager::Result<> LocalFilesManager::UnpackZip(const std::string& archivePath,
                                                         const std::string& destinationPath) {
    return Common::ArchiveZip::Unpack(archivePath, destinationPath);
}

LocalFilesManager::Result<std::string> LocalFilesManager::PackZip(const std::string& fileName,
                                                                  const std::string& directoryPath,
                                                                  const std::string& archivePath) {
    return Common::ArchiveZip::Pack(fileName, directoryPath, archivePath);
}

LocalFilesManager::Result<std::string> LocalFilesManager::GetFileMD5Hash(
    const std::string& randKey, const std::string& secret, const std::string& fileName) const {
    AsyncResult<Bytes> bytes = ReadBytes(fileName);
    if (!bytes.Success()) return AsyncResult<>(bytes);
    const std::string fileHash = Common::Security::GenerateMD5(std::span(bytes.Result()));
    return randKey + "-" + Common::Security::GenerateMD5(randKey + secret + fileHash);
}

}  // namespace ZazeZode::Core
