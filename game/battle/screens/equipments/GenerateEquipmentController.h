#pragma once

#include <memory>
#include <vector>

#include "core/contracts/screens/IScreenBehavior.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "game/battle/model/equipments/EquipmentsManager.h"
#include "game/battle/screens/equipments/AirdropPositionsPair.h"
#include "game/battle/screens/equipments/neighbours/CurrencyAmountButton.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/TweenManager.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI::Equipments {

// The summon widget: one rocket buys a new item of hero equipment, brought in by an airdrop
// that flies in and lands; a quarter into the landing the new-equipment screen opens over it.
// A full-screen skip button cuts the airdrop short. One airdrop at a time: the price button
// takes no press until the airdrop has finished.
class GenerateEquipmentController final : public Platform::Component,
                                          public ZazeZode::Core::IScreenBehavior {
    BUNKER_TYPE("Tarnwell.Game.UI.Equipments", GenerateEquipmentController, "Tarnwell.Runtime")

public:
    static constexpr const char* FlyAnimation = "fly";
    static constexpr const char* LandAnimation = "land";
    static constexpr const char* Source = "equipments";

    Platform::ComponentRef<CurrencyAmountButton> currencyAmountButton;
    Platform::ComponentRef<Platform::SkeletonGraphic> skeleton;
    std::vector<AirdropPositionsPair> positionsPairs;
    Platform::ComponentRef<ZazeZode::UI::UIButton> skipBlockButton;
    float duration = 0.5f;
    float skeletonTimeScale = 1.5f;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init() override;
    Platform::Task<> GenerateEquipment();
    Platform::Task<> AirdropAnimation(Data::Equipments::EquipmentsType type,
                                      std::shared_ptr<Managers::Battle::EquipmentSaveData> item);
    void Skip();
    bool IsActive() const { return isActive_; }

protected:
    void Start() override;

private:
    void SetSummonEnabled(bool enabled);

    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
    std::shared_ptr<Managers::Battle::EquipmentsManager> equipments_;
    std::weak_ptr<ZazeZode::Core::IScreenSystem> screenSystem_;
    std::shared_ptr<Platform::TweenManager> tweens_;
    std::shared_ptr<Platform::Tween> tween_;
    bool isActive_ = false;
    Platform::CancellationTokenSource cancellationToken_;
};

}  // namespace Tarnwell::Game::UI::Equipments
