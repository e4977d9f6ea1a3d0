/*
 * Looks up one chest by the key in the screen's params, puts its picture and title in place, and
 * only then lets the base screen appear. Show arms the close button as its last step. Close
 * disarms it, waits for the screen to go and follows the params to the next screen, so each Show
 * has to subscribe again.
 */
#include "game/battle/neighbours/ChestScreen.h"

#include <utility>

#include "game/data/chests/ChestsConfig.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "ui/localization/LocalizationUtils.h"

namespace ZazeZode::Game {

void ChestScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreenOf<ChestScreenParams>::VisitFields(fields);
    fields("chestImage", chestImage)("titleText", titleText);
    fields.Required("closeButton", closeButton);
}

void ChestScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreenOf<ChestScreenParams>::Inject(resolver);
    chests_ = resolver.ResolveOptional<ChestsConfig>();
}

Platform::Task<> ChestScreen::Show(bool fast) {
    const std::shared_ptr<const ChestScreenParams>& params = Params();
    // With no params, no config or no chest found this is null; the screen still opens, with an
    // empty title and no picture asset.
    const ChestData* chest =
        params && chests_ ? chests_->Find(params->ChestKey.ToString()) : nullptr;
    if (Platform::TextLabel* label = titleText.Get()) {
        label->SetText(chest
                           ? Modules::Localization::LocalizationUtils::Localize(chest->LocalizeKey)
                           : std::string());
    }
    if (UI::AddressableImage* image = chestImage.Get()) {
        Platform::Task<> load = image->Init(chest ? std::optional(chest->ViewAsset) : std::nullopt);
        co_await load;
    }
    Platform::Task<> show = BaseScreenOf<ChestScreenParams>::Show(fast);
    co_await show;
    if (UI::UIButton* button = closeButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &ChestScreen::Close);
    }
}

Platform::Task<> ChestScreen::Close() {
    // One close per show.
    Disp().Clear();
    // An own reference, because the record is read again after the close has been awaited.
    std::shared_ptr<const ChestScreenParams> params = Params();
    Platform::Task<> close = CloseCurrentScreen(true);
    co_await close;
    std::shared_ptr<Core::IScreenSystem> screens = GetScreenSystem();
    if (!params || !params->NextScreenKey.HasValue() || !screens) co_return;
    auto next = screens->ShowScreen(params->NextScreenKey, true, params->screenParams);
    co_await next;
}

}  // namespace ZazeZode::Game
