#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/contracts/localization/ILocalizationManager.h"
#include "game/data/battle/stats/BattleStatType.h"
#include "platform/async/Task.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/reactive/Disposable.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Equipments {

// One stat row: the stat's name in capitals and its value (health and damage as amounts,
// every other kind as a percentage), with optional arrows comparing it to another value.
class StatItem : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Equipments", StatItem, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<Platform::TextLabel> statText;
    Platform::ComponentRef<Platform::TextLabel> valueText;
    Platform::NodeRef biggerIcon;
    Platform::NodeRef lowerIcon;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // A number that is no stat kind is logged and leaves the texts as they were.
    Platform::Task<> Init(Managers::Battle::BattleStatType type, float value);
    // With both arrows set: the bigger one when the new value is greater, the lower one when
    // it is smaller, neither when they are equal.
    void ChangeArrowState(float newValue, float currentValue);

    static std::optional<std::string> GetLocalizeKey(Managers::Battle::BattleStatType type);
    // "1.23k" for health and damage; "5%" for a chance of 0.05.
    static std::string FormatValue(Managers::Battle::BattleStatType type, float value);

private:
    void ShowName();

    std::shared_ptr<ZazeZode::Core::ILocalizationManager> localization_;
    // The shown stat's term, so a change of language names it again: screens are kept.
    std::string term_;
    Platform::Disposable languageChanges_;
};

}  // namespace Tarnwell::Game::UI::Equipments
