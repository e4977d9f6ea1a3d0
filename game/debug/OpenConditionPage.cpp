/*
 * Lists the config's conditions in a picker and opens the chosen one through the availability
 * manager. The picked index is used as a position in the config's rows, so each row gets exactly
 * one option, in order. The marks are worked out once while the options are built, so opening a
 * feature leaves its text as it was.
 */
#include "game/debug/OpenConditionPage.h"

#include <string>
#include <vector>

#include "debug/sheet/DebugText.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Debug {

using ZazeZode::Modules::Debug::DebugText;

void OpenConditionPage::Inject(Platform::IObjectResolver& resolver) {
    BaseDebugPage::Inject(resolver);
    availability_ = resolver.Resolve<Game::Economy::AvailabilityManager>();
    config_ = resolver.Resolve<ZazeZode::Game::OpenConditionsConfig>();
}

Platform::Task<> OpenConditionPage::Initialize() {
    std::vector<Platform::DebugPickerOption> options;
    for (const ZazeZode::Game::OpenConditionData& row : config_->OpenConditions) {
        std::string text =
            row.Description.empty()
                ? row.Name
                : ZazeZode::Modules::Localization::LocalizationUtils::Localize(row.Description);
        // A description that is no term would leave the row nameless: it reads as written.
        if (text.empty()) text = row.Description;
        // Comes after the fallback above, as text holding only the mark would no longer count as
        // empty.
        if (availability_->IsFeatureOpen(ZazeZode::Game::OpenConditionKey(row.Id))) {
            text += OpenMark();
        }
        options.push_back({std::move(text)});
    }
    AddIndexPicker(std::move(options), conditionIndex_, DebugText("Debug/FEATURE"));
    AddButtonRow({{DebugText("Debug/OPEN"), [this] { OpenCondition(); }}});
    co_return;
}

void OpenConditionPage::OpenCondition() {
    const auto& rows = config_->OpenConditions;
    // With no rows, or an index outside them, the press opens nothing.
    if (conditionIndex_ < 0 || static_cast<std::size_t>(conditionIndex_) >= rows.size()) return;
    availability_->OpenFeature(
        ZazeZode::Game::OpenConditionKey(rows[static_cast<std::size_t>(conditionIndex_)].Id));
}

}  // namespace Tarnwell::Debug
