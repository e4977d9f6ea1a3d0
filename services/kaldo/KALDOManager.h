#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/utils/AsyncResult.h"
#include "core/contracts/app/IManager.h"
#include "core/contracts/app/IPaused.h"
#include "core/contracts/app/IQuited.h"
#include "core/contracts/kaldo/IKALDOManager.h"
#include "core/files/IFilesManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/types/TypeName.h"
#include "services/kaldo/KALDONetwork.h"
#include "services/kaldo/KALDOState.h"

namespace ZazeZode::Modules::KALDO {

// The player backend at start-up: the module's folders and first-launch flag, its state
// file, the version check and, when the backend asks for it, the app report. A backend that
// fails or cannot be reached is logged and start-up goes on. The state file is written,
// atomically, at every change of the pause state and at quit.
class KALDOManager final : public Core::IKALDOManager,
                           public Core::IManager,
                           public Core::IPaused,
                           public Core::IQuited {
    BUNKER_TYPE("ZazeZode.Modules.KALDO", KALDOManager, "ZazeZode.Modules.KALDO")

public:
    using Result = Common::Utils::AsyncResult<>;

    static constexpr const char* FolderName = "KALDO";
    static constexpr const char* StateFileName = "kaldo.state";

    // From the container: the IFilesManager, KALDONetwork and KALDOState.
    explicit KALDOManager(Platform::IObjectResolver& resolver);
    KALDOManager(std::shared_ptr<Core::IFilesManager> files, std::shared_ptr<KALDONetwork> network,
                 std::shared_ptr<KALDOState> state);

    const std::optional<Core::VersionCheckResult>& VersionCheck() const override {
        return versionCheck_;
    }
    bool IsVersionUpdated() const override { return isVersionUpdated_; }
    const std::string& DataPath() const override { return dataPath_; }
    const std::string& CachePath() const override { return cachePath_; }
    bool IsFirstLaunch() const override { return isFirstLaunch_; }

    Platform::Task<Result> Init() override;
    Platform::Task<Result> PostInit() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    // True when either text is a 32-bit decimal and the stored version is lower or the
    // stored group differs; false when either is not one.
    bool CheckVersion(std::string_view version, std::string_view group) const;

    static std::optional<std::int32_t> ParseInt32(std::string_view text);

private:
    void SaveState();
    // The version check and the app report it may ask for.
    Platform::Task<Result> CheckAndReport();

    std::shared_ptr<Core::IFilesManager> files_;
    std::shared_ptr<KALDONetwork> network_;
    std::shared_ptr<KALDOState> state_;
    std::optional<Core::VersionCheckResult> versionCheck_;
    bool isVersionUpdated_ = false;
    std::string dataPath_;
    std::string cachePath_;
    bool isFirstLaunch_ = false;
};

}  // namespace ZazeZode::Modules::KALDO
