#pragma once

#include "platform/debugsheet/DebugCell.h"
#include "platform/debugsheet/DebugSheet.h"
#include "platform/reactive/Observable.h"

namespace ZazeZode::Modules::Debug {

// The debug sheet's events as streams: subscribing adds a handler to the cell or the sheet,
// disposing the subscription removes it.
struct DebugMenuReactiveExtensions {
    // One event per press of a button cell.
    static Platform::Observable<void> ClickedAsObservable(const Platform::DebugCell& button) {
        return button.clicked.AsObservable();
    }
    // One event per press of the row's button at the position.
    static Platform::Observable<void> ClickedAsObservable(const Platform::DebugCell& row,
                                                          int index) {
        return row.buttonClicked.AsObservable()
            .Where([index](int pressed) { return pressed == index; })
            .AsVoid();
    }
    // Every page the sheet loads, with the id it was opened under.
    static Platform::Observable<Platform::DebugSheet::PageLoaded> OnPageLoadedAsObservable(
        const Platform::DebugSheet& sheet) {
        return sheet.OnPageLoaded();
    }
};

}  // namespace ZazeZode::Modules::Debug
