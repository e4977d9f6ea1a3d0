#pragma once
// The end of a battle, won or lost: its layout, character and sound; the close button books
// the result and goes back to the equipment screen, the next button books it and starts the
// next battle (the following level after a win, the same one again after a loss). Each
// button counts once per show.

#include <memory>
#include <string>

#include "core/contracts/audio/IAudioSystem.h"
#include "core/keys/AudioKey.h"
#include "game/battle/views/EndBattleScreenParams.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreenOf.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::Managers::Battle {
class BattleManager;
}

namespace Tarnwell::Game::Battle {

class EndBattleScreen final : public ZazeZode::UI::BaseScreenOf<EndBattleScreenParams> {
    BUNKER_TYPE("Tarnwell.Game.Battle", EndBattleScreen, "Tarnwell.Runtime")

public:
    Platform::NodeRef winContainer;
    Platform::NodeRef loseContainer;
    Platform::ComponentRef<Platform::SkeletonGraphic> winSkeleton;
    Platform::ComponentRef<Platform::SkeletonGraphic> loseSkeleton;
    Platform::ComponentRef<ZazeZode::UI::UIButton> closeButton;
    Platform::ComponentRef<ZazeZode::UI::UIButton> nextButton;
    Platform::ComponentRef<Platform::TextLabel> battleButtonText;
    std::string nextBattleLocalize;
    std::string repeatBattleLocalize;
    ZazeZode::Core::AudioKey winAudioKey;
    ZazeZode::Core::AudioKey loseAudioKey;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Show(bool fast) override;
    void Close();
    void NextBattle();
    Platform::Task<> Animation(bool isWin);

    Managers::Battle::BattleResult Result() const;

private:
    std::shared_ptr<Managers::Battle::BattleManager> battleManager_;
    std::shared_ptr<ZazeZode::Core::IAudioSystem> audioSystem_;
};

}  // namespace Tarnwell::Game::Battle
