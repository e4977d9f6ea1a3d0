#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

#include "core/contracts/screens/IBaseScreen.h"
#include "game/ui/prices/PriceButton.h"
#include "platform/async/Task.h"
#include "platform/async/WaitUntil.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/Node.h"
#include "tutorial/engine/TutorialBlackoutType.h"
#include "tutorial/screens/BaseTutorialActionOf.h"
#include "tutorial/screens/TutorialActionRegistry.h"
#include "tutorial/screens/TutorialParams.h"
#include "tutorial/screens/TutorialScreenKeys.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::UI::Tutorial {

// The building blocks of the game's tutorial steps on a TScreen: show the overlay with its
// texts, point at an object, at a button or a price button and press it once the overlay has
// gone, highlight an area. Every step works on the parameter record it is given, through its
// builders, so a record of the design data keeps the last target. The overlay decides when it
// closes; a step ends at the first frame after that.
template <class TScreen>
class BaseGameTutorialAction
    : public ZazeZode::Modules::Tutorial::Screens::BaseTutorialActionOf<TScreen> {
public:
    using TutorialParams = ZazeZode::Modules::Tutorial::Screens::TutorialParams;
    using TutorialParamsPtr = std::shared_ptr<TutorialParams>;

    Platform::Task<> ShowText(TutorialParamsPtr params) { co_await ShowAndWait(params); }

    // Adds ShowText to an action class's methods, under the name the design data calls.
    template <class TAction>
    static void AddShowText(
        ZazeZode::Modules::Tutorial::Screens::TutorialActionRegistry::Registration<TAction>&
            registration) {
        Platform::Task<> (TAction::*method)(TutorialParamsPtr) = &TAction::ShowText;
        registration.Method("ShowText", "Показать текст", method);
    }

protected:
    Platform::Task<> PointToObject(TutorialParamsPtr params, Platform::Node* target) {
        params->WithPointerObject(target);
        co_await ShowAndWait(params);
    }

    // The button is pressed once, after the overlay has gone; a button destroyed meanwhile is
    // not pressed.
    Platform::Task<> PointToButton(TutorialParamsPtr params, ZazeZode::UI::UIButton* button) {
        if (button == nullptr) throw std::invalid_argument("The step has no button to point at");
        Platform::ComponentRef<ZazeZode::UI::UIButton> pressed(button);
        co_await PointToObject(params, &button->GetNode());
        if (ZazeZode::UI::UIButton* alive = pressed.Get()) alive->SimulateClick();
    }

    Platform::Task<> PointToPriceButton(TutorialParamsPtr params, Game::UI::PriceButton* button) {
        if (button == nullptr) {
            throw std::invalid_argument("The step has no price button to point at");
        }
        Platform::ComponentRef<Game::UI::PriceButton> pressed(button);
        co_await PointToObject(params, &button->GetNode());
        if (Game::UI::PriceButton* alive = pressed.Get()) alive->Click();
    }

    // A highlight without a hand that closes on a tap anywhere the record allows.
    Platform::Task<> PointToArea(TutorialParamsPtr params, Platform::Node* area) {
        using ZazeZode::Modules::Tutorial::TutorialBlackoutType;
        params->WithPointerObject(area)
            .WithShowPointer(false)
            .WithClickOnPointer(false)
            .WithBlackout(TutorialBlackoutType::Medium, false)
            .WithMask(true, true)
            .WithoutCopyObject(true);
        co_await ShowAndWait(params);
    }

    // Opens the overlay with the record once nothing covers the step's own screen: an alert
    // that came first, or a show or close under way, is waited out, so the overlay never
    // darkens a screen its step is not about.
    Platform::Task<std::shared_ptr<ZazeZode::Core::IBaseScreen>> ShowOverlay(
        TutorialParamsPtr params) {
        using ZazeZode::Modules::Tutorial::Screens::TutorialScreenKeys;
        if (params == nullptr) throw std::invalid_argument("The step has no overlay record");
        std::shared_ptr<ZazeZode::Core::IScreenSystem> screens = this->ScreenSystem();
        if (screens == nullptr) throw std::logic_error("The tutorial action has no screen system");
        std::function<bool()> uncovered = [this, screens] { return !Covered(*screens); };
        if (!uncovered()) co_await Platform::WaitUntil(std::move(uncovered));
        std::shared_ptr<ZazeZode::Core::IBaseScreen> overlay = co_await screens->ShowScreen(
            TutorialScreenKeys::TutorialOrder::Tutorial, false, params);
        if (overlay == nullptr) throw std::runtime_error("The tutorial overlay could not be shown");
        co_return overlay;
    }

    static Platform::Task<> WaitOverlayGone(std::shared_ptr<ZazeZode::Core::IBaseScreen> overlay) {
        // A named predicate: g++ 12 destroys a capturing temporary in a co_await operand twice.
        std::function<bool()> closed = [overlay] { return !overlay->IsShowed(); };
        co_await Platform::WaitUntil(std::move(closed));
    }

private:
    Platform::Task<> ShowAndWait(TutorialParamsPtr params) {
        co_await WaitOverlayGone(co_await ShowOverlay(std::move(params)));
    }

    // Another screen is shown above this one, or the screen system is busy.
    bool Covered(const ZazeZode::Core::IScreenSystem& screens) const {
        if (screens.IsProcessing()) return true;
        const std::shared_ptr<ZazeZode::Core::IBaseScreen> current = screens.CurrentScreen();
        const auto* component = dynamic_cast<const Platform::Component*>(current.get());
        return current != nullptr && current->IsShowed() &&
               (component == nullptr || &component->GetNode() != &this->GetNode());
    }
};

}  // namespace Tarnwell::UI::Tutorial
