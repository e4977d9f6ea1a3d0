/*
 * Runs the start-up exchange with the player backend and keeps the stored version and group. Init
 * finds the folders, restores the state, then sends the version check; PostInit takes over the
 * archive's numbers if the check called for it; pausing and quitting write the state back.
 * KALDOState is shared with KALDONetwork, which reads its request values from it, so the state has
 * to be ready before a request is built. Backend and folder failures are logged and do not fail
 * Init.
 */
#include "services/kaldo/KALDOManager.h"

#include <fmt/format.h>

#include <cassert>
#include <charconv>
#include <utility>

#include "platform/async/RunOnThreadPool.h"
#include "platform/log/Log.h"

namespace ZazeZode::Modules::KALDO {

namespace {

void LogFailure(const Common::Utils::AsyncResult<>& result) {
    Platform::Log::Error(
        fmt::format("[KALDOManager] {0}: {1}", result.ErrorCodeOrDefault(), result.ErrorMessage()));
}

}  // namespace

// Delegates to the other constructor, so both ways of building the manager pass the same
// assertion.
KALDOManager::KALDOManager(Platform::IObjectResolver& resolver)
    : KALDOManager(resolver.Resolve<Core::IFilesManager>(), resolver.Resolve<KALDONetwork>(),
                   resolver.Resolve<KALDOState>()) {}

KALDOManager::KALDOManager(std::shared_ptr<Core::IFilesManager> files,
                           std::shared_ptr<KALDONetwork> network, std::shared_ptr<KALDOState> state)
    : files_(std::move(files)), network_(std::move(network)), state_(std::move(state)) {
    assert(files_ && network_ && state_ && "KALDOManager needs its files, network and state");
}

Platform::Task<KALDOManager::Result> KALDOManager::Init() {
    dataPath_ = files_->GetDataPath(FolderName);
    cachePath_ = files_->GetCachePath(FolderName);
    // Has to be read before the worker starts: once it has made the data folder, a first launch
    // could no longer be told from a later one.
    isFirstLaunch_ = !files_->ExistsDirectory(dataPath_);
    // A new folder is flushed into its parent, which a new player's start would wait on: the
    // folders are made on a worker while the version check goes out, and stand when Init ends.
    Platform::Task<> folders = Platform::RunOnThreadPool(
        [files = files_, cache = cachePath_, data = dataPath_, first = isFirstLaunch_] {
            // Uses the captured copies, not the members, so the worker shares no strings with the
            // coroutine. A failed cache folder is logged and the data folder is still tried.
            if (const Result made = files->CreateDirectory(cache); !made.Success()) {
                LogFailure(made);
            }
            if (!first) return;
            if (const Result made = files->CreateDirectory(data); !made.Success()) {
                LogFailure(made);
            }
        });
    // The version request takes this flag from the state, not from the manager, so it is set
    // before CheckAndReport.
    state_->SetIsFirstLaunch(isFirstLaunch_);
    // A first launch has no data folder and so no state file. Otherwise the restore is awaited
    // before the check, which sends the stored version and group and compares the answer with
    // them.
    if (!isFirstLaunch_) {
        Platform::Task<Common::Utils::AsyncResult<std::string>> read =
            files_->LoadEncodeFileAsync(GetDataPath(StateFileName));
        const Common::Utils::AsyncResult<std::string> text = co_await std::move(read);
        // A missing or damaged file leaves the defaults, without a word.
        if (text.Success()) {
            Platform::Task<> restored = state_->DeserializeAsync(text.Result(), {});
            co_await std::move(restored);
        }
    }
    Platform::Task<Result> checked = CheckAndReport();
    const Result result = co_await std::move(checked);
    co_await std::move(folders);
    co_return result;
}

Platform::Task<KALDOManager::Result> KALDOManager::CheckAndReport() {
    Platform::Task<Common::Utils::AsyncResult<Core::VersionCheckResult>> sent =
        network_->RequestVersionCheck();
    const Common::Utils::AsyncResult<Core::VersionCheckResult> answer = co_await std::move(sent);
    if (!answer.Success()) {
        LogFailure(answer);
        // An empty result counts as success, so start-up goes on. versionCheck_ stays empty and
        // isVersionUpdated_ false, which makes PostInit do nothing.
        co_return Result();
    }
    versionCheck_ = answer.Result();
    const Core::VersionCheckResult::Result& value = versionCheck_->Value;
    // With version 4 and group 1 stored, an archive of "5"/"1" or "4"/"2" is an update, while
    // "4"/"1" is one only when forced. Without an archive even a forced update gives false.
    isVersionUpdated_ =
        value.Archive.has_value() &&
        (CheckVersion(value.Archive->Version, value.Archive->Group) || value.ForcedUpdate);
    if (value.NeedAppInfo) {
        Platform::Task<Result> reported = network_->SendAdditionalAppInfo();
        const Result report = co_await std::move(reported);
        if (!report.Success()) LogFailure(report);
    }
    co_return Result();
}

Platform::Task<KALDOManager::Result> KALDOManager::PostInit() {
    if (isVersionUpdated_ && versionCheck_ && versionCheck_->Value.Archive) {
        const Core::ArchiveData& archive = *versionCheck_->Value.Archive;
        const std::optional<std::int32_t> version = ParseInt32(archive.Version);
        const std::optional<std::int32_t> group = ParseInt32(archive.Group);
        if (version && group) {
            // Changes the state in memory only; the next pause or quit writes it.
            // isVersionUpdated_ was worked out in Init and stays true after the numbers match.
            state_->SetVersionAndGroup(*version, *group);
        } else {
            // A forced update of an archive without decimal numbers: nothing to take over.
            Platform::Log::Warning(
                "[KALDOManager] The archive's version or group is not a "
                "number; the stored ones are kept");
        }
    }
    co_return Result();
}

void KALDOManager::OnPause(bool /*paused*/) {
    SaveState();
}

void KALDOManager::OnQuit() {
    SaveState();
}

void KALDOManager::SaveState() {
    // Before Init there is no folder to write to.
    if (dataPath_.empty()) return;
    // The folder may be gone since start-up (a reset of the save deletes the data root).
    if (const Result made = files_->CreateDirectory(dataPath_); !made.Success()) {
        LogFailure(made);
        return;
    }
    const Result written =
        files_->SecureSaveEncodeFile(GetDataPath(StateFileName), state_->Serialize());
    if (!written.Success()) LogFailure(written);
}

bool KALDOManager::CheckVersion(std::string_view version, std::string_view group) const {
    const std::optional<std::int32_t> newVersion = ParseInt32(version);
    const std::optional<std::int32_t> newGroup = ParseInt32(group);
    if (!newVersion || !newGroup) return false;
    // The version counts only when it rises, the group when it differs either way: with 4 and 1
    // stored, "3"/"1" is false but "3"/"2" is true.
    return state_->Version() < *newVersion || state_->Group() != *newGroup;
}

std::optional<std::int32_t> KALDOManager::ParseInt32(std::string_view text) {
    // As a decimal reader takes it: an optional sign, digits, nothing else.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t value = 0;
    // from_chars takes no leading plus, hence the strip above, and stops at the first character
    // that does not fit, hence the check of end: "12a" reads 12 but is refused. "2147483648" is
    // out of range and also gives none; "+7" gives 7.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace ZazeZode::Modules::KALDO
