/*
 * Builds a picker of the manager's energies with their names and icons, and changes the chosen one
 * by the typed count. The picked index is a position in the manager's energies, so a press finds
 * its entry by stepping through them in the same order as the options were built. Set and add both
 * end in ChangeTo, which turns the wanted amount into a difference, as the manager is given
 * changes and not totals.
 */
#include "game/debug/EnergyPage.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <vector>

#include "debug/sheet/DebugText.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "ui/localization/LocalizationUtils.h"

namespace ZazeZode::Modules::Currency::Debug {

using ZazeZode::Modules::Debug::DebugText;

void EnergyPage::Inject(Platform::IObjectResolver& resolver) {
    BaseDebugPage::Inject(resolver);
    energy_ = resolver.Resolve<Tarnwell::Game::Economy::EnergyManager>();
    config_ = resolver.Resolve<Game::EnergyConfig>();
}

Platform::Task<> EnergyPage::Initialize() {
    std::vector<const Core::IConfigData*> rows;
    std::vector<Platform::DebugPickerOption> options;
    for (const auto& [key, amount] : energy_->Energies()) {
        std::string name;
        const Game::EnergyData* row = config_->Find(key.ToString());
        if (row != nullptr) {
            if (const auto* description = row->GetComponent<Game::DescriptionComponent>()) {
                name = Localization::LocalizationUtils::Localize(description->Name);
            }
        }
        // A row is pushed even when it is null, and an option even when its name is empty, so that
        // rows, icons and options share one index.
        rows.push_back(row);
        options.push_back({std::move(name)});
    }
    // Named: g++ 12 mishandles temporaries in a co_await operand.
    Platform::Task<std::vector<std::shared_ptr<const Platform::Sprite>>> loading =
        GetEntityIcons(std::move(rows));
    std::vector<std::shared_ptr<const Platform::Sprite>> icons = co_await std::move(loading);
    // Counts on one icon for each row, null rows included, and must run before the options are
    // moved into the picker.
    for (std::size_t i = 0; i < options.size(); ++i) options[i].icon = std::move(icons[i]);
    AddIndexPicker(std::move(options), energyIndex_, DebugText("Debug/ITEM"));
    AddNumberField(DebugText("Debug/COUNT"), count_);
    AddButtonRow({{DebugText("Debug/SET"), [this] { SetEnergy(); }},
                  {DebugText("Debug/ADD"), [this] { AddEnergy(); }}});
}

void EnergyPage::ChangeTo(std::int64_t target) {
    const auto& energies = energy_->Energies();
    // Stepping an iterator past the end is undefined, so the index is checked first; with no
    // energies even index 0 stops here.
    if (energyIndex_ < 0 || static_cast<std::size_t>(energyIndex_) >= energies.size()) return;
    const auto entry = std::next(energies.begin(), energyIndex_);
    // A copy, so the key does not depend on the entry while the manager changes it.
    const Game::EnergyKey key = entry->first;
    const std::int64_t current = entry->second;
    // With 40 held, a target of 100 gives a change of 60. A target of 3000000000 is first cut to
    // 2147483647; if -100 is held, the difference of 2147483747 is cut again to 2147483647.
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    // Both the change and the amount it leads to stay 32-bit numbers.
    const std::int64_t change =
        std::clamp(std::clamp(target, lowest, highest) - current, lowest, highest);
    energy_->AddEnergy(key, static_cast<int>(change), std::nullopt, true, false);
}

void EnergyPage::SetEnergy() {
    ChangeTo(count_);
}

void EnergyPage::AddEnergy() {
    const auto& energies = energy_->Energies();
    if (energyIndex_ < 0 || static_cast<std::size_t>(energyIndex_) >= energies.size()) return;
    // Widened before the addition: 2147483647 plus 100 would overflow 32 bits, but here it gives
    // 2147483747, which ChangeTo then cuts to 2147483647.
    ChangeTo(std::int64_t{std::next(energies.begin(), energyIndex_)->second} + count_);
}

}  // namespace ZazeZode::Modules::Currency::Debug
