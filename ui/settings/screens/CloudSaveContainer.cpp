#include "ui/settings/screens/CloudSaveContainer.h"

#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "platform/log/Log.h"

namespace ZazeZode::Modules::Settings {

namespace {

void Show(const Platform::NodeRef& panel, bool shown) {
    if (Platform::Node* node = panel.Get()) node->SetActive(shown);
}

}  // namespace

void CloudSaveContainer::VisitFields(Platform::FieldVisitor& fields) {
    fields("rootPanel", rootPanel)("iosSavedPanel", iosSavedPanel)("iosErrorPanel", iosErrorPanel);
    fields("androidSavedPanel", androidSavedPanel)("androidErrorPanel", androidErrorPanel);
    fields("androidSettingsButton", androidSettingsButton);
}

void CloudSaveContainer::Inject(Platform::IObjectResolver& resolver) {
    saveManager_ = resolver.ResolveOptional<Core::ISaveManager>();
}

void CloudSaveContainer::Init() {
    Show(rootPanel, false);
    clicks_.Dispose();
    if (UI::UIButton* button = androidSettingsButton.Get()) {
        clicks_ = button->OnClick().Subscribe([this] { OnAndroidSettingsButtonClicked(); });
    }
}

void CloudSaveContainer::UpdateView() {
    for (const Platform::NodeRef* panel :
         {&iosSavedPanel, &iosErrorPanel, &androidSavedPanel, &androidErrorPanel}) {
        Show(*panel, false);
    }
}

void CloudSaveContainer::ShowErrorPanel() {
    Show(androidErrorPanel, true);
}

void CloudSaveContainer::ShowSavedPanel() {
    Show(androidSavedPanel, true);
}

void CloudSaveContainer::OnAndroidSettingsButtonClicked() {
    Platform::Log::Error(Platform::LogTag("CloudSaveContainer") + "not implemented");
}

}  // namespace ZazeZode::Modules::Settings
