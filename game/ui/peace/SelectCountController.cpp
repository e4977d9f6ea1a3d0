/*
 * Runs the panel that asks how many of a stack to use in an upgrade. Show remembers the card and
 * its limit and opens the container; the step buttons move the count within that limit; accepting
 * passes the original card and the count to the upgrade controller, while cancelling passes
 * nothing. Both ways out show the upgrade controller again, forget the card and hide the
 * container.
 */
#include "game/ui/peace/SelectCountController.h"

#include <algorithm>

#include "common/format/AmountUtils.h"
#include "game/ui/peace/UpgradeController.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI::Peace {

void SelectCountController::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("container", container).Required("upgradeController", upgradeController);
    fields("item", item)("changeCountButtons", changeCountButtons)("countText", countText);
    fields.Required("okButton", okButton).Required("closeButton", closeButton);
}

void SelectCountController::Inject(Platform::IObjectResolver& resolver) {
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
}

Platform::Task<> SelectCountController::Init() {
    if (!screenDisposables_) co_return;
    Platform::CompositeDisposable& disp = screenDisposables_->Disp();
    // The handlers are kept by the screen, not by this component, so each first checks that the
    // component is still alive.
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    for (const auto& ref : changeCountButtons) {
        ChangeCountButton* step = ref.Get();
        if (step == nullptr) continue;
        step->Init();
        disp.Add(step->OnChange().Subscribe([this, weak](int by) {
            if (!weak.expired()) ChangeCount(by);
        }));
    }
    if (ZazeZode::UI::UIButton* button = okButton.Get()) {
        disp.Add(button->OnClick().Subscribe([this, weak] {
            if (!weak.expired()) Accept();
        }));
    }
    if (ZazeZode::UI::UIButton* button = closeButton.Get()) {
        disp.Add(button->OnClick().Subscribe([this, weak] {
            if (!weak.expired()) Cancel();
        }));
    }
}

void SelectCountController::Show(PeaceEquipmentItem& card, int maxCount) {
    equipmentItem_ = &card;
    // At least 1, because std::clamp in ChangeCount has no defined result when its upper bound is
    // below its lower one.
    maxCount_ = std::max(1, maxCount);
    count_ = maxCount_;
    // The preview is filled once with the limit; later steps change only the count text.
    if (PeaceEquipmentItem* preview = item.Get()) preview->Init(card.SaveData(), maxCount_);
    WriteCount();
    if (Platform::Node* node = container.Get()) node->SetActive(true);
}

void SelectCountController::ChangeCount(int step) {
    // With a limit of 3 the count starts at 3: a step of +1 leaves it at 3, and a step of -5 gives
    // 1.
    count_ = std::clamp(count_ + step, 1, maxCount_);
    WriteCount();
}

void SelectCountController::Accept() {
    UpgradeController* upgrade = upgradeController.Get();
    if (upgrade != nullptr) {
        upgrade->Show();
        // No card is remembered after the panel has closed, so a second press of the button
        // chooses nothing.
        if (equipmentItem_ != nullptr) upgrade->ChooseItem(*equipmentItem_, count_);
    }
    equipmentItem_ = nullptr;
    if (Platform::Node* node = container.Get()) node->SetActive(false);
}

void SelectCountController::Cancel() {
    if (UpgradeController* upgrade = upgradeController.Get()) upgrade->Show();
    equipmentItem_ = nullptr;
    if (Platform::Node* node = container.Get()) node->SetActive(false);
}

bool SelectCountController::IsOpen() const {
    const Platform::Node* node = container.Get();
    return node != nullptr && node->ActiveSelf();
}

void SelectCountController::WriteCount() {
    if (Platform::TextLabel* label = countText.Get()) {
        label->SetText(ZazeZode::Common::AmountUtils::ToPrettyString(count_));
    }
}

}  // namespace Tarnwell::Game::UI::Peace
