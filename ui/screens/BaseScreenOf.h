#pragma once

#include <memory>
#include <type_traits>

#include "core/contracts/screens/IScreenParams.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/NullScreenParams.h"

namespace ZazeZode::UI {

// A screen with a typed parameter record: Params is the record of the last show, or null
// when the show had none or one of another type. Screens with NullScreenParams ignore any
// record.
template <class TParams>
class BaseScreenOf : public BaseScreen {
    static_assert(std::is_base_of_v<Core::IScreenParams, TParams>,
                  "a screen's record is an IScreenParams");

public:
    const std::shared_ptr<const TParams>& Params() const { return params_; }

    void InjectParams(std::shared_ptr<const Core::IScreenParams> params) override {
        if constexpr (!std::is_same_v<TParams, NullScreenParams>) {
            params_ = std::dynamic_pointer_cast<const TParams>(std::move(params));
        }
    }

private:
    std::shared_ptr<const TParams> params_;
};

}  // namespace ZazeZode::UI
