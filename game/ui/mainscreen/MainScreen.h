#pragma once

#include <memory>

#include "core/contracts/audio/IAudioSystem.h"
#include "core/contracts/chronometer/IChronometerManager.h"
#include "core/keys/AudioKey.h"
#include "game/economy/restoration/EnergyRestorationManager.h"
#include "game/economy/store/StoreManager.h"
#include "game/ui/main/EnergyPanel.h"
#include "game/ui/mainscreen/MainInfoController.h"
#include "game/ui/mainscreen/MilestoneController.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreen.h"

namespace Tarnwell::Game::UI::Main {

// The screen over the merge board: the energies, the block over the bunker, the quests and
// the strips, and the bottom bar. Made once, it starts the board and its music and asks for
// the offline income and the pre-registration bonus; each show starts its behaviours again.
class MainScreen : public ZazeZode::UI::BaseScreen {
    BUNKER_TYPE("Tarnwell.Game.UI.Main", MainScreen, "Tarnwell.Game")

public:
    Platform::ComponentRef<EnergyPanel> energyPanel;
    Platform::ComponentRef<MilestoneController> milestoneController;
    Platform::ComponentRef<Platform::Transform> fieldPosition;
    ZazeZode::Core::AudioKey mainMusic;
    // The block the board places over the bunker; the field controller starts it.
    Platform::ComponentRef<MainInfoController> infoController;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void OnAfterInstantiate(std::shared_ptr<const ZazeZode::UI::ScreenElement> element) override;
    Platform::Task<> Show(bool fast) override;

protected:
    // While it is the current screen, F2 opens the settings: the desktop's way there until
    // the screen has a settings button.
    void Update(const Platform::FrameTime& time) override;

private:
    // Starts the info block, then the board's field at the field anchor; without the board's
    // scene only the info block starts.
    void StartField();

    Platform::IObjectResolver* resolver_ = nullptr;
    std::shared_ptr<Economy::EnergyRestorationManager> energyRestorationManager_;
    std::shared_ptr<ZazeZode::Core::IChronometerManager> chronometerManager_;
    std::shared_ptr<ZazeZode::Core::IAudioSystem> audioSystem_;
    std::shared_ptr<Economy::StoreManager> storeManager_;
    std::shared_ptr<Platform::Input> input_;
};

}  // namespace Tarnwell::Game::UI::Main
