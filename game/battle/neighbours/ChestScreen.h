#pragma once
// Stand-in of the chest screen until the reward screens are built: the opened chest's picture
// and title over a shade, closed by a tap on its button; closing opens the record's next
// screen fast with its parameters. The opening animation and the reward list are left out.

#include <memory>

#include "game/battle/neighbours/ChestScreenParams.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreenOf.h"
#include "ui/widgets/AddressableImage.h"
#include "ui/widgets/UIButton.h"

namespace ZazeZode::Game {

class ChestsConfig;

class ChestScreen final : public UI::BaseScreenOf<ChestScreenParams> {
    BUNKER_TYPE("ZazeZode.Game", ChestScreen, "ZazeZode.Game")

public:
    Platform::ComponentRef<UI::AddressableImage> chestImage;
    Platform::ComponentRef<Platform::TextLabel> titleText;
    Platform::ComponentRef<UI::UIButton> closeButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Show(bool fast) override;
    Platform::Task<> Close();

private:
    std::shared_ptr<const ChestsConfig> chests_;
};

}  // namespace ZazeZode::Game
