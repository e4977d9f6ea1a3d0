#include "debug/pages/SaveExchangePage.h"

#include "debug/pages/SaveExchangeActions.h"

namespace ZazeZode::Modules::SaveExchange::Debug {

void SaveExchangePage::Inject(Platform::IObjectResolver& resolver) {
    BaseDebugPage::Inject(resolver);
    exchange_ = resolver.Resolve<Core::ISaveExchangeManager>();
    screens_ = resolver.ResolveOptional<Core::IScreenSystem>();
}

Platform::Task<> SaveExchangePage::Initialize() {
    AddTextField("Имя сейва", saveName_);
    AddButtonRow({{"Импорт", [this] { ImportSave(); }}, {"Экспорт", [this] { ExportSave(); }}});
    co_return;
}

void SaveExchangePage::ImportSave() {
    RunDetached(SaveExchangeActions::Import(exchange_, screens_, saveName_), "Import");
}

void SaveExchangePage::ExportSave() {
    RunDetached(SaveExchangeActions::Export(exchange_, screens_, saveName_), "Export");
}

}  // namespace ZazeZode::Modules::SaveExchange::Debug
