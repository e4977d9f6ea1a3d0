/*
 * Offers save import, export and reset as three buttons beside a text field for the save's name.
 * Import and export run as detached tasks and share that name, while ClearSave runs straight
 * through on the press. The reset checks the folder, deletes it, clears the change flags, turns
 * saving off and quits, in that order.
 */
#include "game/debug/SaveExchangePage.h"

#include <filesystem>

#include "debug/pages/SaveExchangeActions.h"
#include "debug/sheet/DebugText.h"
#include "platform/log/Log.h"

namespace Tarnwell::Debug {

using ZazeZode::Modules::Debug::DebugText;

namespace {

const std::string kTag = Platform::LogTag("SaveExchangePage");

}  // namespace

using ZazeZode::Modules::SaveExchange::Debug::SaveExchangeActions;

bool SaveExchangePage::IsDeletableDataRoot(const std::string& path) {
    // A folder that holds the whole disk, or nothing named at all, is never the game's own.
    if (path.empty()) return false;
    // Normalizing works on the text alone and does not touch the disk. It exposes disguised cases:
    // "/data/.." becomes "/", which equals its own root path, and "saves/.." becomes ".", so both
    // are refused.
    const std::filesystem::path folder = std::filesystem::path(path).lexically_normal();
    return !folder.empty() && folder != folder.root_path() && folder != "." && folder != "..";
}

void SaveExchangePage::Inject(Platform::IObjectResolver& resolver) {
    BaseDebugPage::Inject(resolver);
    exchange_ = resolver.Resolve<ZazeZode::Core::ISaveExchangeManager>();
    savables_ = resolver.ResolveAll<ZazeZode::Core::ISavable>();
    // Resolved as optional, like the suppressor and the native utilities below; ClearSave tests
    // those two before using them.
    screens_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
    files_ = resolver.Resolve<ZazeZode::Core::IFilesManager>();
    suppressor_ = resolver.ResolveOptional<ZazeZode::Core::DefaultSaveSuppressor>();
    native_ = resolver.ResolveOptional<ZazeZode::Common::NativeUtils>();
}

Platform::Task<> SaveExchangePage::Initialize() {
    AddTextField(DebugText("Debug/SAVE_NAME"), saveName_);
    AddButtonRow({{DebugText("Debug/IMPORT"), [this] { ImportSave(); }},
                  {DebugText("Debug/EXPORT"), [this] { ExportSave(); }},
                  {DebugText("Debug/CLEAR_SAVE"), [this] { ClearSave(); }}});
    co_return;
}

void SaveExchangePage::ImportSave() {
    // The name is read at the press, so it is whatever the field holds by then.
    RunDetached(SaveExchangeActions::Import(exchange_, screens_, saveName_), "Import");
}

void SaveExchangePage::ExportSave() {
    RunDetached(SaveExchangeActions::Export(exchange_, screens_, saveName_), "Export");
}

void SaveExchangePage::ClearSave() {
    const std::string root = files_->DataPath();
    // Checked before anything is changed: a refused folder leaves the files, the change flags and
    // the running game as they were.
    if (!IsDeletableDataRoot(root)) {
        Platform::Log::Error(kTag + "The data folder \"" + root + "\" is not deleted");
        return;
    }
    // A folder that does not exist counts as already cleared, and the reset goes on.
    if (files_->ExistsDirectory(root)) {
        if (auto deleted = files_->DeleteDirectory(root); !deleted.Success()) {
            Platform::Log::Error(kTag + "The save was not deleted: " + deleted.ErrorMessage());
        }
    }
    for (const std::shared_ptr<ZazeZode::Core::ISavable>& savable : savables_) {
        savable->SetChanged(false);
    }
    // What the quit itself changes (the clock's last session) must not bring a save back.
    if (suppressor_) suppressor_->SetSaveSuppressed(true);
    // Comes last, because the quit may itself trigger saving, which has to be off by then.
    if (native_) native_->QuitApplication();
}

}  // namespace Tarnwell::Debug
