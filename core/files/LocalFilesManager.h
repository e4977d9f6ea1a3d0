#pragma once

#include <memory>
#include <string>

#include "core/files/ICoder.h"
#include "core/files/IFileWriter.h"
#include "core/files/IFilesManager.h"
#include "core/files/LocalFilesSettings.h"

namespace ZazeZode::Core {

// The files service on the local disk. Holds nothing that changes after Init, so the
// worker pool may run its reads while the main thread writes other files.
class LocalFilesManager : public IFilesManager {
public:
    // writer: every change to the disk goes through it; the POSIX one unless a test stands in
    // a failing disk.
    LocalFilesManager(std::shared_ptr<const ICoder> coder, LocalFilesSettings settings,
                      std::shared_ptr<IFileWriter> writer = nullptr);

    // Sets the two roots and creates them where missing.
    Platform::Task<Result<>> Init() override;
    // Secure saves are durable when they return, other writes once flushed with FlushFiles;
    // nothing waits to be synced later.
    void ForceSync() {}

    const std::string& DataPath() const override { return dataPath_; }
    const std::string& CachePath() const override { return cachePath_; }

    Result<Bytes> LoadByteFile(const std::string& path) const override;
    Platform::Task<Result<Bytes>> LoadByteFileAsync(std::string path) const override;
    Result<std::string> LoadTextFile(const std::string& path) const override;
    Platform::Task<Result<std::string>> LoadTextFileAsync(std::string path) const override;
    Result<> SaveTextFile(const std::string& path, std::string_view text) override;
    Result<> SecureSaveTextFile(const std::string& path, std::string_view text) override;

    Result<std::string> LoadEncodeFile(const std::string& path) const override;
    Platform::Task<Result<std::string>> LoadEncodeFileAsync(
        std::string path, Platform::CancellationToken cancellationToken = {}) const override;
    Result<> SaveEncodeFile(const std::string& path, std::string_view text) override;
    Result<> SecureSaveEncodeFile(const std::string& path, std::string_view text) override;
    Result<> SecureSavePrivateEncodeFile(const std::string& path, std::string_view text) override;
    Result<> FlushFiles(const std::vector<std::string>& paths) override;
    [[nodiscard]] Result<> SaveEncodeFilesDurably(const std::vector<FileText>& files) override;
    Result<std::vector<std::string>> EncodeTexts(
        const std::vector<std::string_view>& texts) const override;
    std::optional<std::size_t> EncodedLength(std::size_t size) const override;
    Result<> EncodeTextsInto(const std::vector<std::string_view>& texts,
                             std::span<char* const> outs) const override;
    Result<std::string> DecodeBytes(std::string_view bytes) const override;
    [[nodiscard]] Result<> SaveTextFilesInPlace(const std::vector<FileText>& files,
                                                Flushed flushed) override;

    Result<> DeleteFile(const std::string& path) override;
    bool ExistsFile(const std::string& path) const override;
    Result<> ReplaceFile(const std::string& sourcePath,
                         const std::string& destinationPath) override;
    Result<> RenameFile(const std::string& sourcePath, const std::string& destinationPath) override;
    Result<> CopyFile(const std::string& sourcePath, const std::string& destinationPath,
                      bool overwrite) override;
    Result<> MoveFile(const std::string& sourcePath, const std::string& destinationPath,
                      bool overwrite) override;

    std::vector<std::string> GetFiles(const std::string& directoryPath,
                                      const std::string& searchPattern,
                                      SearchOption searchOption) const override;
    std::vector<std::string> GetDirectories(const std::string& directoryPath,
                                            const std::string& searchPattern,
                                            SearchOption searchOption) const override;
    FolderEntries ListFolder(const std::string& directoryPath) const override;
    Result<> CreateDirectory(const std::string& path) override;
    bool ExistsDirectory(const std::string& path) const override;
    Result<> DeleteDirectory(const std::string& path) override;
    Result<> MoveDirectory(const std::string& sourcePath, const std::string& destinationPath,
                           bool namesInside) override;

    std::string GetDataPath(std::string_view name) const override;
    std::string GetCachePath(std::string_view name) const override;

    Result<> UnpackZip(const std::string& archivePath, const std::string& destinationPath) override;
    Result<std::string> PackZip(const std::string& fileName, const std::string& directoryPath,
                                const std::string& archivePath) override;

    Result<std::string> GetFileMD5Hash(const std::string& randKey, const std::string& secret,
                                       const std::string& fileName) const override;

    // "*" any run of characters, "?" one character; "*.*" matches every name.
    static bool MatchesPattern(std::string_view name, std::string_view pattern);

private:
    // Flushes the names in the folders of the paths, each folder once.
    Result<> SyncFoldersOf(const std::vector<std::string>& paths);
    Result<> Encoded(const std::string& path, std::string_view text, bool secure,
                     bool ownerOnly = false);
    Result<> SecureSave(const std::string& path, std::string_view text, bool ownerOnly);
    std::vector<std::string> List(const std::string& directoryPath,
                                  const std::string& searchPattern, SearchOption searchOption,
                                  bool directories) const;

    std::shared_ptr<const ICoder> coder_;
    LocalFilesSettings settings_;
    std::shared_ptr<IFileWriter> writer_;
    std::string dataPath_;
    std::string cachePath_;
};

}  // namespace ZazeZode::Core
