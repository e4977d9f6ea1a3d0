#pragma once

#include <memory>

#include "core/contracts/save/ISaveManager.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/reactive/Disposable.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseContainer.h"
#include "ui/widgets/UIButton.h"

namespace ZazeZode::Modules::Settings {

// The cloud-save block of the settings screen. Nothing in the game saves to a cloud yet, so
// it stays hidden; its status panels are there for when something does.
class CloudSaveContainer : public UI::BaseContainer {
    BUNKER_TYPE("ZazeZode.Modules.Settings", CloudSaveContainer, "ZazeZode.Modules")

public:
    Platform::NodeRef rootPanel;
    Platform::NodeRef iosSavedPanel;
    Platform::NodeRef iosErrorPanel;
    Platform::NodeRef androidSavedPanel;
    Platform::NodeRef androidErrorPanel;
    Platform::ComponentRef<UI::UIButton> androidSettingsButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void Init() override;
    // Hides the four status panels.
    void UpdateView();
    void ShowErrorPanel();
    void ShowSavedPanel();
    void OnAndroidSettingsButtonClicked();

protected:
    void OnDestroy() override { clicks_.Dispose(); }

private:
    std::shared_ptr<Core::ISaveManager> saveManager_;
    Platform::Disposable clicks_;
};

}  // namespace ZazeZode::Modules::Settings
