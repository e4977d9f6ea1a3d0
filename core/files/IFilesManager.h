#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/utils/AsyncResult.h"
#include "core/contracts/app/IManager.h"
#include "core/files/SearchOption.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace ZazeZode::Core {

// The device's file system for every module: the two writable roots, whole-file reads and
// writes (plain, coded, and atomic ones that replace a file only once the new text is
// complete), folders, zip archives and a signed file digest. Paths are UTF-8 text.
//
// Nothing throws: a missing file fails with FileErrorCodes::FileMissing and the message
// "[LocalFilesManager] File dont exist " + path; anything else the file system refuses
// fails with FileErrorCodes::IOError. The asynchronous loads read on the worker pool and
// resume on the main thread; a cancelled load ends as a cancelled task. As a manager its
// Init sets the two roots.
class IFilesManager : public IManager {
public:
    using Bytes = std::vector<std::uint8_t>;
    template <class T = void>
    using Result = Common::Utils::AsyncResult<T>;
    // Of a secure save's temporary file, beside its target.
    static constexpr const char* TempSuffix = ".tmp";

    virtual const std::string& DataPath() const = 0;
    virtual const std::string& CachePath() const = 0;

    virtual Result<Bytes> LoadByteFile(const std::string& path) const = 0;
    virtual Platform::Task<Result<Bytes>> LoadByteFileAsync(std::string path) const = 0;
    virtual Result<std::string> LoadTextFile(const std::string& path) const = 0;
    virtual Platform::Task<Result<std::string>> LoadTextFileAsync(std::string path) const = 0;
    // Creates or truncates the file; the text is written as is (UTF-8, no byte-order mark). It
    // is not durable until FlushFiles.
    [[nodiscard]] virtual Result<> SaveTextFile(const std::string& path, std::string_view text) = 0;
    // Writes path + ".tmp" in full, flushed to the disk, then puts it in place of the file in
    // one step: the old file stays whole whatever fails. A ".tmp" file already there is
    // written over in place (a link there is replaced, never written through).
    [[nodiscard]] virtual Result<> SecureSaveTextFile(const std::string& path,
                                                      std::string_view text) = 0;

    // The decoded text, or the coder's failure when the file was altered.
    virtual Result<std::string> LoadEncodeFile(const std::string& path) const = 0;
    virtual Platform::Task<Result<std::string>> LoadEncodeFileAsync(
        std::string path, Platform::CancellationToken cancellationToken = {}) const = 0;
    // An encoding failure is logged and returned; nothing is written then.
    [[nodiscard]] virtual Result<> SaveEncodeFile(const std::string& path,
                                                  std::string_view text) = 0;
    [[nodiscard]] virtual Result<> SecureSaveEncodeFile(const std::string& path,
                                                        std::string_view text) = 0;
    // As SecureSaveEncodeFile, the file readable and writable by its owner only (mode 0600)
    // from its first byte on: for texts that hold secrets.
    [[nodiscard]] virtual Result<> SecureSavePrivateEncodeFile(const std::string& path,
                                                               std::string_view text) = 0;
    // Makes files written before durable, their bytes and their names in their folders, so
    // that a power cut after it keeps them whole. Flushes every file before failing.
    [[nodiscard]] virtual Result<> FlushFiles(const std::vector<std::string>& paths) = 0;
    // Encodes each text and writes it as SaveEncodeFile does, each file durable when it
    // returns, as after FlushFiles. The coder's work runs side by side on the worker pool. An
    // encoding failure is logged and returned, and nothing is written then.
    struct FileText {
        std::string path;
        std::string_view text;
    };
    [[nodiscard]] virtual Result<> SaveEncodeFilesDurably(const std::vector<FileText>& files) = 0;
    // The coder's form of each text, side by side on the worker pool as SaveEncodeFilesDurably
    // encodes; an encoding failure is logged and returned.
    virtual Result<std::vector<std::string>> EncodeTexts(
        const std::vector<std::string_view>& texts) const = 0;
    // The length of a text's coded form, where the coder tells it from the text's length.
    virtual std::optional<std::size_t> EncodedLength(std::size_t size) const = 0;
    // As EncodeTexts, each form written at outs[i], EncodedLength(texts[i].size()) bytes.
    virtual Result<> EncodeTextsInto(const std::vector<std::string_view>& texts,
                                     std::span<char* const> outs) const = 0;
    // The text LoadEncodeFile gives for a file of these bytes.
    virtual Result<std::string> DecodeBytes(std::string_view bytes) const = 0;
    // What a write in place has flushed when it returns.
    enum class Flushed {
        Nothing,
        // Each file's bytes: durable under a name its folder has flushed before.
        Bytes,
        // Each file's bytes and its name, as after FlushFiles.
        BytesAndNames,
    };
    // Writes each text as is over the file's own blocks, cut to size (never through a link in
    // its place), flushed as asked. Tries every file and gives the first failure.
    [[nodiscard]] virtual Result<> SaveTextFilesInPlace(const std::vector<FileText>& files,
                                                        Flushed flushed) = 0;

    // Deleting a file that does not exist succeeds.
    [[nodiscard]] virtual Result<> DeleteFile(const std::string& path) = 0;
    virtual bool ExistsFile(const std::string& path) const = 0;
    // Puts the source in place of the destination in one step (a move where there is no
    // destination), durable once this returns. On failure both stay as they were.
    [[nodiscard]] virtual Result<> ReplaceFile(const std::string& sourcePath,
                                               const std::string& destinationPath) = 0;
    // The same, durable only once the destination's folder flushes its names (by a durable
    // write into it).
    [[nodiscard]] virtual Result<> RenameFile(const std::string& sourcePath,
                                              const std::string& destinationPath) = 0;
    // An existing destination is replaced only when overwrite is true; otherwise it fails.
    [[nodiscard]] virtual Result<> CopyFile(const std::string& sourcePath,
                                            const std::string& destinationPath, bool overwrite) = 0;
    [[nodiscard]] virtual Result<> MoveFile(const std::string& sourcePath,
                                            const std::string& destinationPath, bool overwrite) = 0;

    // Paths matching the pattern ("*" and "?" wildcards on the name), sorted; empty when the
    // folder does not exist or cannot be read (the latter is logged).
    virtual std::vector<std::string> GetFiles(const std::string& directoryPath,
                                              const std::string& searchPattern,
                                              SearchOption searchOption) const = 0;
    virtual std::vector<std::string> GetDirectories(const std::string& directoryPath,
                                                    const std::string& searchPattern,
                                                    SearchOption searchOption) const = 0;
    // The files and the folders directly in a folder, each sorted, as GetFiles and
    // GetDirectories give them with the pattern "*", from one reading of the folder.
    struct FolderEntries {
        std::vector<std::string> files;
        std::vector<std::string> directories;
    };
    virtual FolderEntries ListFolder(const std::string& directoryPath) const = 0;
    // Creates missing parents too, each durable once this returns; an existing folder is a
    // success.
    [[nodiscard]] virtual Result<> CreateDirectory(const std::string& path) = 0;
    virtual bool ExistsDirectory(const std::string& path) const = 0;
    // The folder and everything in it; a missing folder is a success.
    [[nodiscard]] virtual Result<> DeleteDirectory(const std::string& path) = 0;
    // Renames the folder in one step where nothing has the new name; the rename is durable once
    // this returns, and with `namesInside` what was removed from the folder before too
    // (otherwise that is durable once the folder's names are flushed, by a durable write into it).
    [[nodiscard]] virtual Result<> MoveDirectory(const std::string& sourcePath,
                                                 const std::string& destinationPath,
                                                 bool namesInside) = 0;

    virtual std::string GetDataPath(std::string_view name) const = 0;
    virtual std::string GetCachePath(std::string_view name) const = 0;

    virtual Result<> UnpackZip(const std::string& archivePath,
                               const std::string& destinationPath) = 0;
    // Packs the folder into archivePath + "/" + fileName; success carries the archive's path.
    virtual Result<std::string> PackZip(const std::string& fileName,
                                        const std::string& directoryPath,
                                        const std::string& archivePath) = 0;

    // randKey + "-" + MD5(randKey + secret + MD5 of the file's bytes), digests as 32
    // lower-case hex digits.
    virtual Result<std::string> GetFileMD5Hash(const std::string& randKey,
                                               const std::string& secret,
                                               const std::string& fileName) const = 0;
};

}  // namespace ZazeZode::Core
