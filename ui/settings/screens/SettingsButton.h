#pragma once

#include <memory>

#include "core/contracts/screens/IScreenSystem.h"
#include "platform/async/Task.h"
#include "platform/canvas/controls/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/reactive/Disposable.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::Settings {

// A button in the game's scenes that opens the settings screen (at once when fast). Its
// button is the one on its own node unless the template names another.
class SettingsButton : public Platform::Component {
    BUNKER_TYPE("ZazeZode.Modules.Settings", SettingsButton, "ZazeZode.Modules")

public:
    Platform::ComponentRef<Platform::Button> button;
    bool fast = false;

    void VisitFields(Platform::FieldVisitor& fields) override {
        fields("button", button)("fast", fast);
    }
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> OpenSettingsScreen();

protected:
    void Awake() override;
    void OnDestroy() override { clicks_.Dispose(); }

private:
    std::shared_ptr<Core::IScreenSystem> screenSystem_;
    Platform::Disposable clicks_;
};

}  // namespace ZazeZode::Modules::Settings
