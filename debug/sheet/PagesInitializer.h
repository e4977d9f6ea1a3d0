#pragma once

#include <memory>

#include "debug/sheet/BaseMainPage.h"
#include "platform/debugsheet/DebugSheet.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::Debug {

// Starts the menu's pages once the menu object exists: injected with the sheet and the menu's
// resolver, it waits a frame, clears the sheet's first page, injects every page the sheet
// loads from then on (so each page gets its services before it builds its cells), and has
// the root page (mainPage, when set) fill the first page. It runs once per component; a
// later injection only gives it the new resolver.
class PagesInitializer final : public Platform::Component {
    BUNKER_TYPE("ZazeZode.Modules.Debug", PagesInitializer, "ZazeZode.Modules.Debug")

public:
    Platform::ComponentRef<BaseMainPage> mainPage;

    void Inject(Platform::IObjectResolver& resolver) override;
    void VisitFields(Platform::FieldVisitor& fields) override;

    bool IsInitialized() const { return isInitialized_; }
    Platform::DebugSheet* Sheet() const { return sheet_.get(); }

protected:
    void OnDestroy() override;

private:
    Platform::Task<> Init();

    Platform::CompositeDisposable disp_;
    bool isInitialized_ = false;
    std::shared_ptr<Platform::DebugSheet> sheet_;
    std::shared_ptr<Platform::IObjectResolver> resolver_;
};

}  // namespace ZazeZode::Modules::Debug
