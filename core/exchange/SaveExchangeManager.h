#pragma once

#include <memory>
#include <string>

#include "common/device/NativeUtils.h"
#include "common/security/IRandomRange.h"
#include "common/utils/AsyncResult.h"
#include "core/contracts/device/IDeviceManager.h"
#include "core/contracts/save/ISaveExchangeManager.h"
#include "core/contracts/save/ISaveManager.h"
#include "core/exchange/SaveExchangeAdapter.h"
#include "core/exchange/SaveExchangeConfig.h"
#include "core/exchange/SaveExchangeSuppressor.h"
#include "core/files/IFilesManager.h"
#include "core/save/ISaveModuleConfig.h"
#include "platform/di/IObjectResolver.h"

namespace ZazeZode::Core {

// Moves a whole save through the save server. Export uploads a fresh capture of every
// state; Import downloads a named save, checks it and only then puts it in place of the save
// folder (as the flat layout the save module reads on its next start), and quits.
//
// An import never damages the local save: the download goes to the cache, is unpacked into a
// staging folder beside the save folder, every entry must be a state file that decodes to
// JSON, and the staging folder then swaps places with the save folder in one step. Saves are
// held back while an exchange runs, and for good after a successful import.
class SaveExchangeManager : public ISaveExchangeManager {
public:
    using Result = Common::Utils::AsyncResult<>;

    static constexpr const char* CacheFolderName = "SaveCache";
    static constexpr const char* ArchiveMimeType = "archive/zip";
    static constexpr const char* StagingSuffix = ".import";
    // The downloaded archive's file in the cache: never named after the save, whose name may
    // come from a bonus code and is only ever sent as a form value.
    static constexpr const char* ImportArchiveName = "import.zip";
    static constexpr const char* PreviousSuffix = ".previous";
    static constexpr std::int64_t ErrorCode = 1;

    // device, native and random may be null: no device facts are sent, nothing quits, and the
    // game's shared generator draws the request keys.
    SaveExchangeManager(std::shared_ptr<ISaveManager> saveManager,
                        std::shared_ptr<SaveExchangeAdapter> adapter,
                        std::shared_ptr<IFilesManager> filesManager,
                        std::shared_ptr<IDeviceManager> device,
                        std::shared_ptr<const ISaveModuleConfig> saveConfig,
                        std::shared_ptr<const SaveExchangeConfig> config,
                        std::shared_ptr<SaveExchangeSuppressor> suppressor,
                        std::shared_ptr<Common::NativeUtils> native,
                        std::shared_ptr<Common::IRandomRange> random = nullptr);
    explicit SaveExchangeManager(Platform::IObjectResolver& resolver);

    Platform::Task<Result> Init() override;
    Platform::Task<Result> Export(std::string saveName) override;
    Platform::Task<Result> Import(std::string saveName) override;

    const std::string& CachePath() const { return cachePath_; }
    const std::string& SavePath() const { return savePath_; }

private:
    template <class Request>
    void AddSignedFields(Request& request, const std::string& keyText) const;
    std::string CommandUrl(std::string_view command) const;
    // A failure when the import can not go ahead with this name and these settings.
    Result CheckRequest(const std::string& saveName) const;
    Platform::Task<Result> Download(std::string saveName, std::string archivePath);
    // Unpacks into the staging folder and checks every entry.
    Result Stage(const std::string& archivePath, const std::string& stagingPath);
    Result CheckStaged(const std::string& stagingPath) const;
    // The staged folder takes the save folder's place; the old one is removed after.
    Result SwapIn(const std::string& stagingPath);

    std::shared_ptr<ISaveManager> saveManager_;
    std::shared_ptr<SaveExchangeAdapter> adapter_;
    std::shared_ptr<IFilesManager> filesManager_;
    std::shared_ptr<IDeviceManager> device_;
    std::shared_ptr<const ISaveModuleConfig> saveConfig_;
    std::shared_ptr<const SaveExchangeConfig> config_;
    std::shared_ptr<SaveExchangeSuppressor> suppressor_;
    std::shared_ptr<Common::NativeUtils> native_;
    std::shared_ptr<Common::IRandomRange> random_;
    std::string cachePath_;
    std::string savePath_;
};

}  // namespace ZazeZode::Core
