#pragma once

#include <memory>
#include <string>

#include "core/contracts/save/ISaveExchangeManager.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "debug/sheet/BaseDebugPage.h"
#include "debug/sheet/DebugText.h"

namespace ZazeZode::Modules::SaveExchange::Debug {

// Exports the save to the save server under a name, or imports the save of that name.
class SaveExchangePage final : public Modules::Debug::BaseDebugPage {
public:
    static constexpr const char* TitleString = "Debug/SAVE_EXCHANGE";

    std::string Title() const override { return ZazeZode::Modules::Debug::DebugText(TitleString); }
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Initialize() override;

    void ImportSave();
    void ExportSave();

private:
    std::shared_ptr<Core::ISaveExchangeManager> exchange_;
    std::shared_ptr<Core::IScreenSystem> screens_;
    std::string saveName_;
};

}  // namespace ZazeZode::Modules::SaveExchange::Debug
