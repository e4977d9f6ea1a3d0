#pragma once
// UiWorld with the game's screens made as the screen system makes them: the view's own scope
// (its screen, its disposables) built over the game's container, then the screen told it was
// made; shown, closed and hidden by hand. Closing is recorded by the recording screens.

#include <memory>
#include <string>

#include "core/contracts/screens/IScreenParams.h"
#include "tests/game/ui/UiWorld.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/ScreenElement.h"
#include "ui/screens/ScreensRegistration.h"

namespace Tarnwell::Game::UI::Tests {

class ScreenWorld : public UiWorld {
protected:
    // The screens' own components too: a view's scope above all.
    void SetUp() override {
        UiWorld::SetUp();
        ZazeZode::Core::Registry screens;
        ZazeZode::UI::ScreensRegistration::Register(screens);
        screens.RegisterComponents(*components_);
    }

    template <class TScreen>
    TScreen& MakeScreen(const std::string& address) {
        auto& screen = Root<TScreen>(Instantiate(address, nullptr), address);
        screen.InjectView(*container_, nullptr);
        screen.OnAfterInstantiate(std::make_shared<ZazeZode::UI::ScreenElement>());
        return screen;
    }

    // A show as the screen system runs it: the record, the preparation, the show itself.
    void Show(ZazeZode::UI::BaseScreen& screen,
              std::shared_ptr<const ZazeZode::Core::IScreenParams> params = nullptr,
              bool fast = true) {
        screen.InjectParams(std::move(params));
        Platform::Task<> prepared = screen.Prepare();
        Finish(prepared);
        Platform::Task<> shown = screen.Show(fast);
        Finish(shown);
    }
    void Hide(ZazeZode::UI::BaseScreen& screen) {
        Platform::Task<> hidden = screen.Hide(true);
        Finish(hidden);
    }
    // How often the screen has asked to be closed.
    std::size_t Closes(const ZazeZode::UI::BaseScreen& screen) const {
        std::size_t count = 0;
        for (const auto& [closed, fast] : screens->closed) {
            if (closed.get() == &screen) ++count;
        }
        return count;
    }
    static void Click(ZazeZode::UI::UIButton* button) {
        ASSERT_NE(button, nullptr);
        button->SimulateClick();
    }
};

}  // namespace Tarnwell::Game::UI::Tests
