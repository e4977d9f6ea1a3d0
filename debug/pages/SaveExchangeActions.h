#pragma once

#include <memory>
#include <string>

#include "common/utils/AsyncResult.h"
#include "core/contracts/save/ISaveExchangeManager.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "platform/async/Task.h"

namespace ZazeZode::Modules::SaveExchange::Debug {

// The import and export of the save pages. The name typed is checked as every save name is
// (nothing goes to the server otherwise); the outcome is shown on the notification screen,
// without waiting for it: an import that works quits the game and shows nothing.
struct SaveExchangeActions {
    static Platform::Task<> Import(std::shared_ptr<Core::ISaveExchangeManager> exchange,
                                   std::shared_ptr<Core::IScreenSystem> screens,
                                   std::string saveName);
    static Platform::Task<> Export(std::shared_ptr<Core::ISaveExchangeManager> exchange,
                                   std::shared_ptr<Core::IScreenSystem> screens,
                                   std::string saveName);

    // The save exchange's own failure for a name it would refuse; success for a good name.
    static Common::Utils::AsyncResult<> CheckName(const std::string& saveName);
};

}  // namespace ZazeZode::Modules::SaveExchange::Debug
