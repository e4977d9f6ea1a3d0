/*
 * Builds the row of counters and wires the info button. Init clones the templates under content,
 * one counter for each row the manager lists, and starts each counter without waiting for its
 * icon. Show is separate: it subscribes the button anew each time, and a click asks the screen
 * system for the production screen.
 */
#include "game/ui/main/EnergyPanel.h"

#include "game/data/keys/ScreenKeys.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI::Main {

void EnergyPanel::VisitFields(Platform::FieldVisitor& fields) {
    fields("energyItemTemplate", energyItemTemplate)("separatorTemplate", separatorTemplate);
    fields("content", content)("infoButton", infoButton);
}

void EnergyPanel::Inject(Platform::IObjectResolver& resolver) {
    resolver_ = &resolver;
    energyManager_ = resolver.ResolveOptional<Economy::EnergyManager>();
    screenSystem_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
}

// Must run once: counters are appended, so a second call would add a second set.
void EnergyPanel::Init() {
    EnergyController* original = energyItemTemplate.Get();
    Platform::RectTransform* parent = content.Get();
    if (!energyManager_ || original == nullptr || parent == nullptr) return;
    Platform::InstantiateParams params;
    params.parent = &parent->GetNode();
    // The counters take their managers in Inject, so the copies need a resolver.
    params.resolver = resolver_;
    const auto& rows = energyManager_->EnergyDataList();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        Platform::Node& copy = Platform::Instantiate(original->GetNode(), params);
        // Switched on here so that the template itself can stay inactive.
        copy.SetActive(true);
        auto* energy = copy.GetComponent<EnergyController>();
        Platform::Forget(energy->Init(rows[index]->Key()));
        energies_.push_back(energy);
        // Three rows get two separators, and the last row gets none. Adding to the index avoids
        // subtracting from an unsigned size.
        if (index + 1 < rows.size()) {
            if (Platform::Node* separator = separatorTemplate.Get()) {
                Platform::Instantiate(*separator, params).SetActive(true);
            }
        }
    }
}

void EnergyPanel::Show() {
    // Drops the handler of an earlier Show outside a screen, so one click does not open the screen
    // twice.
    infoSubscriptions_.Clear();
    ZazeZode::UI::UIButton* button = infoButton.Get();
    if (button == nullptr) return;
    Platform::Disposable subscription = button->OnClick().Subscribe([this] { OnInfoClicked(); });
    if (screenDisposables_) {
        std::move(subscription).AddTo(screenDisposables_->Disp());
    } else {
        std::move(subscription).AddTo(infoSubscriptions_);
    }
}

void EnergyPanel::OnInfoClicked() {
    if (!screenSystem_) return;
    Platform::Forget(
        screenSystem_->ShowScreen(ZazeZode::Game::ScreenKeys::AlertOrder::EnergyProduction, false));
}

}  // namespace Tarnwell::Game::UI::Main
