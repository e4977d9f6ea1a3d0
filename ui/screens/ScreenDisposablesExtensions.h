#pragma once

#include "platform/reactive/Disposable.h"
#include "ui/screens/ScreenDisposables.h"

namespace ZazeZode::UI {

// Ties a subscription to a screen's show: AddTo ends it when hiding starts, AddToPost when
// hiding is complete.
struct ScreenDisposablesExtensions {
    static void AddTo(Platform::Disposable disposable, ScreenDisposables& disposables) {
        std::move(disposable).AddTo(disposables.Disp());
    }
    static void AddToPost(Platform::Disposable disposable, ScreenDisposables& disposables) {
        std::move(disposable).AddTo(disposables.PostDisp());
    }
};

}  // namespace ZazeZode::UI
