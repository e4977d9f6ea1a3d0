#pragma once

#include <memory>
#include <string>

#include "core/contracts/codes/ICodesAdapter.h"
#include "core/contracts/save/ISaveExchangeManager.h"
#include "platform/di/IObjectResolver.h"

namespace ZazeZode::Core {

// Runs the save exchange that a redeemed code asks for: "import_save" first, then
// "export_save", each with the member's value as the save name. The results go to the log,
// never into the code's results; an import that succeeded skips the export, as the
// application is quitting.
class SaveCodesAdapter : public ICodesAdapter {
public:
    static constexpr const char* ImportKey = "import_save";
    static constexpr const char* ExportKey = "export_save";

    explicit SaveCodesAdapter(std::shared_ptr<ISaveExchangeManager> exchange);
    explicit SaveCodesAdapter(Platform::IObjectResolver& resolver);

    Platform::Task<Results> ApplyCodeReward(Platform::JsonValue data) override;

private:
    std::shared_ptr<ISaveExchangeManager> exchange_;
};

}  // namespace ZazeZode::Core
