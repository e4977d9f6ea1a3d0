/*
 * Builds a name field and two buttons that hand the typed name and the injected services to
 * SaveExchangeActions as detached work.
 */
#include "debug/pages/SaveExchangePage.h"

#include "debug/pages/SaveExchangeActions.h"
#include "debug/sheet/DebugText.h"

namespace ZazeZode::Modules::SaveExchange::Debug {

using ZazeZode::Modules::Debug::DebugText;

void SaveExchangePage::Inject(Platform::IObjectResolver& resolver) {
    BaseDebugPage::Inject(resolver);
    exchange_ = resolver.Resolve<Core::ISaveExchangeManager>();
    screens_ = resolver.ResolveOptional<Core::IScreenSystem>();
}

Platform::Task<> SaveExchangePage::Initialize() {
    // Edits are written into saveName_, so a button uses the text as it stands when pressed.
    AddTextField(DebugText("Debug/SAVE_NAME"), saveName_);
    AddButtonRow({{DebugText("Debug/IMPORT"), [this] { ImportSave(); }},
                  {DebugText("Debug/EXPORT"), [this] { ExportSave(); }}});
    co_return;
}

void SaveExchangePage::ImportSave() {
    // The task gets its own copy of the name, so further typing does not affect a running import.
    RunDetached(SaveExchangeActions::Import(exchange_, screens_, saveName_), "Import");
}

void SaveExchangePage::ExportSave() {
    RunDetached(SaveExchangeActions::Export(exchange_, screens_, saveName_), "Export");
}

}  // namespace ZazeZode::Modules::SaveExchange::Debug
