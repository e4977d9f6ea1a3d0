/*
 * Shows what each energy gained while the game was away. ShowAtStart decides whether the screen
 * opens and packs the gains and the time away into its params. Show fills the time text and the
 * rows from them before the base screen's own Show, then wires OK, which makes the drops and
 * closes. A language change runs the same time formatting again and lets the rows redo their
 * locked texts.
 */
#include "game/ui/offline/OfflineScreen.h"

#include <utility>

#include "common/format/DateUtils.h"
#include "core/contracts/chronometer/IChronometerManager.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "game/board/scene/drops/DropItemsCreator.h"
#include "game/board/scene/drops/IRewardDropCreators.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/economy/restoration/EnergyRestorationManager.h"
#include "platform/async/Forget.h"
#include "platform/async/WhenAll.h"
#include "platform/di/IObjectResolver.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

// Cuts the formatted time at its colons: a text of 26:05:09 gives 26, 5 and 9.
std::array<std::string, 3> OfflineScreen::TimeParts(std::int64_t seconds) {
    const std::string text = ZazeZode::Common::DateUtils::BuildHHMMSS(static_cast<double>(seconds));
    std::array<std::string, 3> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Only the first two parts look for a colon; the last takes all that remains.
        const std::size_t end = i + 1 < parts.size() ? text.find(':', start) : std::string::npos;
        parts[i] = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Takes off a single zero, and only from a longer part, so 05 becomes 5 and 00 becomes 0
        // instead of nothing.
        if (parts[i].size() > 1 && parts[i].front() == '0') parts[i].erase(0, 1);
        // A text with too few colons ends here, and the parts not reached stay empty.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

void OfflineScreen::ShowAtStart(Platform::IObjectResolver& resolver) {
    auto clock = resolver.ResolveOptional<ZazeZode::Core::IChronometerManager>();
    auto restoration = resolver.ResolveOptional<Economy::EnergyRestorationManager>();
    auto screens = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
    if (!clock || !restoration || !screens || clock->IsFirstLaunch()) return;
    const auto& gains = restoration->OfflineRestoreInfo();
    // No record means no screen; a record without entries still opens it.
    if (!gains) return;
    Platform::Forget(screens->ShowScreen(ZazeZode::Game::ScreenKeys::OfflineIncome::OfflineAlert,
                                         true,
                                         std::make_shared<const Economy::OfflineScreenParams>(
                                             *gains, clock->OfflineTime().Value())));
}

void OfflineScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreenOf::VisitFields(fields);
    fields("offlineText", offlineText);
    fields.Required("okButton", okButton);
    fields("energyItems", energyItems)("timeFormatKey", timeFormatKey);
}

void OfflineScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreenOf::Inject(resolver);
    energyManager_ = resolver.ResolveOptional<Economy::EnergyManager>();
    dropItemsCreator_ = resolver.ResolveOptional<Board::DropItemsCreator>();
    // Held weakly, so the screen does not keep the creators alive; DropItems locks them for the
    // length of its work.
    rewardDropCreators_ = resolver.ResolveOptional<Board::IRewardDropCreators>();
}

Platform::Task<> OfflineScreen::Show(bool fast) {
    SetTimeText();
    std::vector<Platform::Task<>> rows;
    for (Platform::ComponentRef<EnergyItem>& ref : energyItems) {
        EnergyItem* row = ref.Get();
        if (row == nullptr) continue;
        // A row whose energy is missing from the gains, or a screen without params, still gets its
        // Init, with a gain of 0.
        int gained = 0;
        if (Params()) {
            auto found = Params()->EnergyRestoreInfo.find(row->EnergyKey());
            if (found != Params()->EnergyRestoreInfo.end()) gained = found->second;
        }
        rows.push_back(row->Init(gained));
    }
    // Waits for every row before the base Show, so the screen does not appear with unfilled rows.
    // The rows do not wait for their pictures, which may come later.
    co_await Platform::WhenAll(std::move(rows));
    // Texts set here are not terms of the view: a language switched meanwhile sets them anew.
    SubscribeWhileAlive(ZazeZode::Modules::Localization::LocalizationUtils::OnLocalizationEvent(),
                        &OfflineScreen::Relocalize);
    Platform::Forget(BaseScreenOf::Show(fast));
    if (ZazeZode::UI::UIButton* ok = okButton.Get()) {
        SubscribeWhileAlive(ok->OnClick(), &OfflineScreen::OnOk);
    }
}

void OfflineScreen::SetTimeText() {
    const std::array<std::string, 3> parts = TimeParts(Params() ? Params()->OfflineTime : 0);
    if (Platform::TextLabel* label = offlineText.Get()) {
        label->SetText(ZazeZode::Modules::Localization::LocalizationUtils::Localize(
            timeFormatKey, {parts[0], parts[1], parts[2]}));
    }
}

void OfflineScreen::Relocalize() {
    SetTimeText();
    for (Platform::ComponentRef<EnergyItem>& ref : energyItems) {
        // Reaches only the rows of closed energies; an opened one returns at once and keeps its
        // numbers.
        if (EnergyItem* row = ref.Get()) row->Relocalize();
    }
}

void OfflineScreen::DropItems() {
    auto creators = rewardDropCreators_.lock();
    if (!dropItemsCreator_ || !creators || !energyManager_) return;
    for (Platform::ComponentRef<EnergyItem>& ref : energyItems) {
        EnergyItem* row = ref.Get();
        // Closed energies are passed over, as their rows show the lock and no gain.
        if (row == nullptr || !energyManager_->IsOpenedEnergy(row->EnergyKey())) continue;
        dropItemsCreator_->CreateDropItem(
            creators->Energy(row->EnergyKey(), 0, row->GetTransform().Position(), false));
    }
}

void OfflineScreen::OnOk() {
    // The drops come before the close because they take their starting positions from the rows.
    DropItems();
    Platform::Forget(CloseCurrentScreen(true));
}

}  // namespace Tarnwell::Game::UI
