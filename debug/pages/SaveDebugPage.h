/*
 * Declares a debug page whose two controls act on the save manager and the suppressor it holds.
 * Inject has to run before Initialize, which reads the suppressor straight away.
 */
#pragma once

#include <memory>
#include <string>

#include "core/contracts/save/ISaveManager.h"
#include "core/save/DefaultSaveSuppressor.h"
#include "debug/sheet/BaseDebugPage.h"
#include "debug/sheet/DebugText.h"

namespace ZazeZode::Modules::Save::Debug {

// Switches saving off (the save module's own suppressor) or saves at once.
class SaveDebugPage final : public Modules::Debug::BaseDebugPage {
public:
    static constexpr const char* TitleString = "Debug/SAVING";

    std::string Title() const override { return ZazeZode::Modules::Debug::DebugText(TitleString); }
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Initialize() override;

private:
    // The handlers capture only the page and reach both services through these fields.
    std::shared_ptr<Core::ISaveManager> saveManager_;
    std::shared_ptr<Core::DefaultSaveSuppressor> suppressor_;
};

}  // namespace ZazeZode::Modules::Save::Debug
