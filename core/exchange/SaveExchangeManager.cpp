#include "core/exchange/SaveExchangeManager.h"

#include <fcntl.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

#include "common/net/NetworkFileRequest.h"
#include "common/net/NetworkKeys.h"
#include "common/net/NetworkPostRequest.h"
#include "common/security/Security.h"
#include "common/utils/ErrorCodes.h"
#include "core/exchange/ExportResult.h"
#include "core/exchange/SaveCommandKeys.h"
#include "core/exchange/SaveName.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace ZazeZode::Core {

namespace {

namespace fs = std::filesystem;
using Common::Utils::NetworkKeys;
using Result = SaveExchangeManager::Result;

const std::string Tag = Platform::LogTag("SaveExchangeManager");

// Counts as a running exchange for as long as it lives.
class ExchangeHold {
public:
    explicit ExchangeHold(std::shared_ptr<SaveExchangeSuppressor> suppressor)
        : suppressor_(std::move(suppressor)) {
        suppressor_->BeginExchange();
    }
    ~ExchangeHold() { suppressor_->EndExchange(); }
    ExchangeHold(const ExchangeHold&) = delete;
    ExchangeHold& operator=(const ExchangeHold&) = delete;

private:
    std::shared_ptr<SaveExchangeSuppressor> suppressor_;
};

Result Failure(const std::string& message) {
    return Result::Failure(SaveExchangeManager::ErrorCode, Tag + message);
}

Result FileSystemFailure(const std::string& what, const std::error_code& error) {
    return Failure(what + ": " + error.message());
}

// No web client, or the transfer could not start.
Result RequestFailure(const std::exception& error) {
    return Result::Failure(Common::ErrorCodes::InternetProblem,
                           Tag + "Request failed: " + error.what());
}

}  // namespace

SaveExchangeManager::SaveExchangeManager(std::shared_ptr<ISaveManager> saveManager,
                                         std::shared_ptr<SaveExchangeAdapter> adapter,
                                         std::shared_ptr<IFilesManager> filesManager,
                                         std::shared_ptr<IDeviceManager> device,
                                         std::shared_ptr<const ISaveModuleConfig> saveConfig,
                                         std::shared_ptr<const SaveExchangeConfig> config,
                                         std::shared_ptr<SaveExchangeSuppressor> suppressor,
                                         std::shared_ptr<Common::NativeUtils> native,
                                         std::shared_ptr<Common::IRandomRange> random)
    : saveManager_(std::move(saveManager)),
      adapter_(std::move(adapter)),
      filesManager_(std::move(filesManager)),
      device_(std::move(device)),
      saveConfig_(std::move(saveConfig)),
      config_(std::move(config)),
      suppressor_(std::move(suppressor)),
      native_(std::move(native)),
      random_(std::move(random)) {}

SaveExchangeManager::SaveExchangeManager(Platform::IObjectResolver& resolver)
    : SaveExchangeManager(
          resolver.Resolve<ISaveManager>(), resolver.Resolve<SaveExchangeAdapter>(),
          resolver.Resolve<IFilesManager>(), resolver.ResolveOptional<IDeviceManager>(),
          resolver.Resolve<ISaveModuleConfig>(), resolver.Resolve<SaveExchangeConfig>(),
          resolver.Resolve<SaveExchangeSuppressor>(),
          resolver.ResolveOptional<Common::NativeUtils>()) {}

Platform::Task<Result> SaveExchangeManager::Init() {
    cachePath_ = filesManager_->GetCachePath(CacheFolderName);
    savePath_ = filesManager_->GetDataPath(saveConfig_->SaveFolder());
    // What an interrupted import left; the save folder itself was never touched by it.
    const Result cleared = filesManager_->DeleteDirectory(savePath_ + StagingSuffix);
    if (!cleared.Success()) Platform::Log::Error(Tag + cleared.ToString());
    co_return Result();
}

std::string SaveExchangeManager::CommandUrl(std::string_view command) const {
    return config_->URl() + "/" + std::string(command);
}

template <class Request>
void SaveExchangeManager::AddSignedFields(Request& request, const std::string& keyText) const {
    const std::string randKey =
        random_ ? Common::Security::GetRandKey(*random_) : Common::Security::GetRandKey();
    request.AddValue(NetworkKeys::SecurityRand, randKey);
    request.AddValue(NetworkKeys::SecurityKey,
                     Common::Security::GenerateMD5(randKey + keyText + config_->SecretKey()));
    const std::string sessionId = device_ ? device_->SessionId() : std::string();
    request.AddValue(NetworkKeys::OS, device_ ? device_->DeviceOS() : std::string());
    request.AddValue(NetworkKeys::Rev, device_ ? device_->AppVersion() : std::string());
    request.AddValue(NetworkKeys::SessionId, sessionId);
    request.AddHeader(std::string(NetworkKeys::XSessionId), sessionId);
}

Result SaveExchangeManager::CheckRequest(const std::string& saveName) const {
    // The name is not echoed: it may hold anything, line breaks included.
    if (!SaveName::IsValid(saveName)) {
        return Failure("A save name is 1 to 128 letters, digits, '_', '.' or '-', not dots only");
    }
    if (config_->URl().empty()) {
        return Result::Failure(Common::ErrorCodes::InternetProblem,
                               Tag + "No save server is configured");
    }
    if (savePath_.empty()) return Failure("Not initialised");
    return {};
}

Platform::Task<Result> SaveExchangeManager::Export(std::string saveName) {
    if (Result checked = CheckRequest(saveName); !checked.Success()) co_return checked;
    adapter_->BeginCapture();
    saveManager_->Save();
    Common::Utils::AsyncResult<SaveExchangeAdapter::Bytes> packed = adapter_->PackCapturedSave();
    if (!packed.Success()) {
        Platform::Log::Error(Tag + "Export failed: " + packed.ErrorMessage());
        co_return Result(packed);
    }
    ExchangeHold hold(suppressor_);
    Common::Utils::NetworkPostRequest<ExportResult> request(CommandUrl(SaveCommandKeys::Export),
                                                            config_->TimeOut());
    request.AddFile(std::string(NetworkKeys::SaveFile), std::move(packed).Result(), saveName,
                    ArchiveMimeType);
    request.AddValue(NetworkKeys::SaveName, saveName);
    request.AddValue(NetworkKeys::PackageName, config_->PackageName());
    AddSignedFields(request, config_->PackageName() + saveName);
    Result result;
    try {
        result = co_await request.Start();
    } catch (const std::exception& error) {
        result = RequestFailure(error);
    }
    if (result.Success()) {
        Platform::Log::Info(Tag + "Exported the save as " + saveName);
    } else {
        Platform::Log::Error(Tag + "Export failed: " + result.ToString());
    }
    co_return result;
}

Platform::Task<Result> SaveExchangeManager::Download(std::string saveName,
                                                     std::string archivePath) {
    Common::Utils::NetworkFileRequest request(archivePath, CommandUrl(SaveCommandKeys::Import),
                                              config_->TimeOut());
    request.AddValue(NetworkKeys::SaveName, saveName);
    request.AddValue(NetworkKeys::PackageName, config_->PackageName());
    AddSignedFields(request, saveName + config_->PackageName());
    try {
        co_return co_await request.Start();
    } catch (const std::exception& error) {
        co_return RequestFailure(error);
    }
}

Platform::Task<Result> SaveExchangeManager::Import(std::string saveName) {
    if (Result checked = CheckRequest(saveName); !checked.Success()) co_return checked;
    ExchangeHold hold(suppressor_);
    const std::string archivePath = cachePath_ + "/" + ImportArchiveName;
    if (Result made = filesManager_->CreateDirectory(cachePath_); !made.Success()) co_return made;
    // A stale archive of an earlier import must never be mistaken for this download.
    if (Result deleted = filesManager_->DeleteFile(archivePath); !deleted.Success()) {
        co_return deleted;
    }
    Result result = co_await Download(saveName, archivePath);
    const std::string stagingPath = savePath_ + StagingSuffix;
    if (result.Success()) result = Stage(archivePath, stagingPath);
    if (result.Success()) result = SwapIn(stagingPath);
    const Result removed = filesManager_->DeleteFile(archivePath);
    if (!removed.Success()) Platform::Log::Error(Tag + removed.ToString());
    if (!result.Success()) {
        const Result cleared = filesManager_->DeleteDirectory(stagingPath);
        if (!cleared.Success()) Platform::Log::Error(Tag + cleared.ToString());
        Platform::Log::Error(Tag + "Import failed, the local save is kept: " + result.ToString());
        co_return result;
    }
    // Whatever is still in memory must not overwrite the imported files before the restart.
    suppressor_->SetSaveSuppressed(true);
    Platform::Log::Info(Tag + "Imported the save " + saveName + "; quitting to load it");
    if (native_) native_->QuitApplication();
    co_return Result();
}

Result SaveExchangeManager::Stage(const std::string& archivePath, const std::string& stagingPath) {
    if (Result cleared = filesManager_->DeleteDirectory(stagingPath); !cleared.Success()) {
        return cleared;
    }
    if (Result unpacked = filesManager_->UnpackZip(archivePath, stagingPath); !unpacked.Success()) {
        return unpacked;
    }
    return CheckStaged(stagingPath);
}

Result SaveExchangeManager::CheckStaged(const std::string& stagingPath) const {
    const std::string extension = SaveExchangeAdapter::StateExtension;
    std::error_code error;
    int states = 0;
    for (fs::directory_iterator it(stagingPath, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        const bool isFile = fs::is_regular_file(it->symlink_status(error));
        const std::string key =
            name.ends_with(extension) ? name.substr(0, name.size() - extension.size()) : "";
        if (!isFile || !SaveName::IsValid(key)) {
            return Failure("The imported save holds an entry that is not a state: " + name);
        }
        const Common::Utils::AsyncResult<std::string> text =
            filesManager_->LoadEncodeFile(it->path().string());
        if (!text.Success()) {
            return Failure("The imported state " + key + " is damaged: " + text.ErrorMessage());
        }
        try {
            static_cast<void>(Platform::Json::Parse(text.Result()));
        } catch (const Platform::JsonError& failure) {
            return Failure("The imported state " + key + " is not JSON: " + failure.what());
        }
        ++states;
    }
    if (error) return FileSystemFailure("Cannot read " + stagingPath, error);
    if (states == 0) return Failure("The imported save holds no state");
    return {};
}

Result SaveExchangeManager::SwapIn(const std::string& stagingPath) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(savePath_, error))) {
        fs::rename(stagingPath, savePath_, error);
        return error ? FileSystemFailure("Cannot move the imported save in", error) : Result();
    }
    // One step where the file system can exchange two folders: no moment without a save.
    if (::renameat2(AT_FDCWD, stagingPath.c_str(), AT_FDCWD, savePath_.c_str(), RENAME_EXCHANGE) ==
        0) {
        const Result removed = filesManager_->DeleteDirectory(stagingPath);
        if (!removed.Success()) Platform::Log::Error(Tag + removed.ToString());
        return {};
    }
    // Otherwise aside and in, put back when the second move fails.
    const std::string previousPath = savePath_ + PreviousSuffix;
    if (Result cleared = filesManager_->DeleteDirectory(previousPath); !cleared.Success()) {
        return cleared;
    }
    fs::rename(savePath_, previousPath, error);
    if (error) return FileSystemFailure("Cannot move the local save aside", error);
    fs::rename(stagingPath, savePath_, error);
    if (error) {
        std::error_code restored;
        fs::rename(previousPath, savePath_, restored);
        if (restored) {
            Platform::Log::Error(Tag + "The local save stays in " + previousPath + ": " +
                                 restored.message());
        }
        return FileSystemFailure("Cannot move the imported save in", error);
    }
    const Result removed = filesManager_->DeleteDirectory(previousPath);
    if (!removed.Success()) Platform::Log::Error(Tag + removed.ToString());
    return {};
}

}  // namespace ZazeZode::Core
