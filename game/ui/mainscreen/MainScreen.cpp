/*
 * Brings the main screen to life in two stages. Injection gathers services that may each be
 * missing, so every use below tests for null first. Once the view is made, the energy and
 * milestone panels are initialised, then the info block and the board's field, then the time-away
 * screen and the music. Each show waits for the base screen before the energy panel shows, and the
 * frame update watches a single key.
 */
#include "game/ui/mainscreen/MainScreen.h"

#include <algorithm>

#include "game/board/scene/field/MainFieldController.h"
#include "game/board/scene/input/ChooseSlotController.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/economy/restoration/OfflineScreenParams.h"
#include "game/ui/mainscreen/BoardSceneServices.h"
#include "game/ui/offline/OfflineScreen.h"
#include "platform/async/Forget.h"
#include "platform/engine/FieldVisitor.h"
#include "ui/settings/SettingsModuleScreenKeys.h"

namespace Tarnwell::Game::UI::Main {

void MainScreen::VisitFields(Platform::FieldVisitor& fields) {
    fields("energyPanel", energyPanel)("milestoneController", milestoneController);
    fields("fieldPosition", fieldPosition)("mainMusic", mainMusic);
    fields("infoController", infoController);
}

void MainScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreen::Inject(resolver);
    // Kept as a plain pointer because the view is set up later than injection; the resolver has to
    // outlive this screen.
    resolver_ = &resolver;
    energyRestorationManager_ = resolver.ResolveOptional<Economy::EnergyRestorationManager>();
    chronometerManager_ = resolver.ResolveOptional<ZazeZode::Core::IChronometerManager>();
    audioSystem_ = resolver.ResolveOptional<ZazeZode::Core::IAudioSystem>();
    storeManager_ = resolver.ResolveOptional<Economy::StoreManager>();
    input_ = resolver.ResolveOptional<Platform::Input>();
}

void MainScreen::Update(const Platform::FrameTime& /*time*/) {
    if (!input_ || !IsShowed()) return;
    const std::vector<Platform::InputKey>& keys = input_->KeysDown();
    if (std::find(keys.begin(), keys.end(), Platform::InputKey::F2) == keys.end()) return;
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screens = GetScreenSystem();
    // The key is dropped while another screen is current or the system is mid-change, so settings
    // do not open on top of an alert.
    if (!screens || screens->CurrentScreen().get() != this || screens->IsProcessing()) return;
    Platform::Forget(screens->ShowScreen(
        ZazeZode::Modules::Settings::SettingsModuleScreenKeys::AlertOrder::Settings));
}

void MainScreen::OnAfterInstantiate(std::shared_ptr<const ZazeZode::UI::ScreenElement> element) {
    BaseScreen::OnAfterInstantiate(std::move(element));
    if (EnergyPanel* panel = energyPanel.Get()) panel->Init();
    if (MilestoneController* milestones = milestoneController.Get()) milestones->Init();
    StartField();

    // The time-away screen at every start but the first; the pre-registration bonus is the
    // opener's on the view, which waits for the store's grant.
    if (resolver_ != nullptr) OfflineScreen::ShowAtStart(*resolver_);
    if (audioSystem_) audioSystem_->PlayLoop(mainMusic, 1.0f, 1.0f);
}

void MainScreen::StartField() {
    std::shared_ptr<Board::MainFieldController> field;
    std::shared_ptr<Board::ChooseSlotController> selection;
    if (resolver_ != nullptr) {
        field = ResolveFromScenes<Board::MainFieldController>(*resolver_);
        selection = ResolveFromScenes<Board::ChooseSlotController>(*resolver_);
    }
    MainInfoController* info = infoController.Get();
    // Comes before the field check so that the block is started without a board too; the selection
    // it receives may then be null.
    if (info != nullptr) info->Init(std::move(selection));
    if (!field) return;
    // The board places the block at its field's anchor and shows or hides it.
    if (info != nullptr) field->mainInfoController = &info->GetNode();
    Platform::Transform* anchor = fieldPosition.Get();
    // The task is detached: the rest of the start-up goes on while the field is still
    // initialising. Without an anchor the field gets a default vector.
    Platform::Forget(field->Init(anchor ? anchor->Position() : Platform::Vector3{}));
}

Platform::Task<> MainScreen::Show(bool fast) {
    Platform::Task<> shown = BaseScreen::Show(fast);
    // The energy panel waits for the base show to finish; if that throws, the panel is not shown.
    co_await std::move(shown);
    if (EnergyPanel* panel = energyPanel.Get()) panel->Show();
}

}  // namespace Tarnwell::Game::UI::Main
