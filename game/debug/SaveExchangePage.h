#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/device/NativeUtils.h"
#include "core/contracts/save/ISaveExchangeManager.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "core/files/IFilesManager.h"
#include "core/save/DefaultSaveSuppressor.h"
#include "core/save/ISavable.h"
#include "debug/sheet/BaseDebugPage.h"
#include "debug/sheet/DebugText.h"

namespace Tarnwell::Debug {

// The game's save page: export and import through the save server, and a reset that deletes
// the game's data folder and quits, so that the next start begins a new game.
class SaveExchangePage final : public ZazeZode::Modules::Debug::BaseDebugPage {
public:
    static constexpr const char* TitleString = "Debug/SAVES";

    std::string Title() const override { return ZazeZode::Modules::Debug::DebugText(TitleString); }
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Initialize() override;

    void ImportSave();
    void ExportSave();
    // Refuses (logged) a data folder that is empty or the root of a file system. Then no
    // state is left to write and saving stays off until the game has quit.
    void ClearSave();
    // A folder the reset may delete: a named folder, not a file system's root.
    static bool IsDeletableDataRoot(const std::string& path);

private:
    std::shared_ptr<ZazeZode::Core::ISaveExchangeManager> exchange_;
    std::vector<std::shared_ptr<ZazeZode::Core::ISavable>> savables_;
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screens_;
    std::shared_ptr<ZazeZode::Core::IFilesManager> files_;
    std::shared_ptr<ZazeZode::Core::DefaultSaveSuppressor> suppressor_;
    std::shared_ptr<ZazeZode::Common::NativeUtils> native_;
    std::string saveName_;
};

}  // namespace Tarnwell::Debug
