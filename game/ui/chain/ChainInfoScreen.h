#pragma once

#include "game/ui/chain/ChainInfoController.h"
#include "game/ui/chain/ItemInfoPanel.h"
#include "game/ui/params/ChainInfoScreenParams.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreenOf.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI::Chain {

// What a board item kind is: its whole chain with stats and spawn chances, the station its
// chain starts from, and its name and description.
class ChainInfoScreen final : public ZazeZode::UI::BaseScreenOf<UI::ChainInfoScreenParams> {
    BUNKER_TYPE("Tarnwell.Game.UI.Chain", ChainInfoScreen, "Tarnwell.Game")

public:
    Platform::ComponentRef<ZazeZode::UI::UIButton> closeButton;
    Platform::ComponentRef<ChainInfoController> infosController;
    Platform::ComponentRef<ItemInfoPanel> itemInfoPanel;

    void VisitFields(Platform::FieldVisitor& fields) override;

    Platform::Task<> Show(bool fast) override;
    Platform::Task<> Hide(bool fast) override;

private:
    void Close();
};

}  // namespace Tarnwell::Game::UI::Chain
