#pragma once

#include <memory>
#include <string>

#include "core/contracts/audio/IAudioSystem.h"
#include "core/keys/AudioKey.h"
#include "game/board/model/chests/ChestsManager.h"
#include "game/ui/chest/ChestScreenParams.h"
#include "game/ui/chest/RewardsController.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetReference.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/engine/Vector3.h"
#include "platform/render/Sprite.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreenOf.h"
#include "ui/widgets/UIButton.h"

namespace Platform {
class AssetManager;
}

namespace Tarnwell::Game::UI {

// An opened chest: its skeleton plays "open" once, shrinks away, then what it gave appears
// one by one; OK closes the screen and shows the next screen of the parameters, if any. A
// chest whose look is a picture, not a skeleton, is shown by the template skeleton
// (chestTemplate) with that picture in its slot chestSlot.
class ChestScreen final : public ZazeZode::UI::BaseScreenOf<ChestScreenParams> {
    BUNKER_TYPE("Tarnwell.Game.UI", ChestScreen, "Tarnwell")

public:
    static constexpr const char* OpenAnimation = "open";

    Platform::NodeRef chestContent;
    Platform::NodeRef rewardsContent;
    Platform::ComponentRef<Platform::SkeletonGraphic> chestSkeleton;
    Platform::ComponentRef<RewardsController> rewardsController;
    Platform::ComponentRef<ZazeZode::UI::UIButton> okButton;
    ZazeZode::Core::AudioKey audioKey;
    float scaleChestDuration = 0.25F;
    Platform::AssetReference chestTemplate;
    std::string chestSlot = "chest";

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    void OnAfterInstantiate(std::shared_ptr<const ZazeZode::UI::ScreenElement> element) override;

    Platform::Task<> Show(bool fast) override;

protected:
    void OnDestroy() override;

private:
    Platform::Task<> LoadChestLook(std::string chestId);
    Platform::Task<> Open();
    Platform::Task<> ShowRewards();
    void OnOk();
    void ReleaseLook();

    std::shared_ptr<Board::ChestsManager> chestsManager_;
    std::shared_ptr<ZazeZode::Core::IAudioSystem> audioSystem_;
    std::shared_ptr<Platform::AssetManager> assets_;
    Platform::Vector3 defaultScale_{1.0F, 1.0F, 1.0F};
    Platform::AssetHandle<Platform::SkeletonData> skeletonHandle_;
    Platform::AssetHandle<Platform::Sprite> spriteHandle_;
    bool lookLoading_ = false;
};

}  // namespace Tarnwell::Game::UI
