#pragma once
// A debug page used as a tester uses it, by the texts on its cells: made, injected from a
// container and built as the menu does, then pressed, typed into and picked from.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/debugsheet/DebugSheetPage.h"
#include "platform/di/IObjectResolver.h"

namespace DebugTests {

// The page, injected and with its cells built (its Initialize run as far as it goes at once).
template <class TPage>
std::unique_ptr<TPage> OpenPage(Platform::IObjectResolver& resolver) {
    auto page = std::make_unique<TPage>();
    page->Inject(resolver);
    Platform::Task<> building = page->Initialize();
    EXPECT_TRUE(building.IsCompleted()) << "the page built its cells at once";
    return page;
}

// The cell whose own text is the label (a button, switch, field or picker); null for none.
inline Platform::DebugCell* CellNamed(const Platform::DebugSheetPage& page,
                                      const std::string& text) {
    for (const auto& cell : page.Cells()) {
        if (cell->text == text) return cell.get();
    }
    return nullptr;
}

inline std::vector<std::string> CellTexts(const Platform::DebugSheetPage& page) {
    std::vector<std::string> texts;
    for (const auto& cell : page.Cells()) {
        if (cell->kind == Platform::DebugCellKind::ButtonRow) {
            std::string row;
            for (const std::string& button : cell->buttons)
                row += (row.empty() ? "" : " | ") + button;
            texts.push_back("[" + row + "]");
        } else {
            texts.push_back(cell->text);
        }
    }
    return texts;
}

// A button by its text, alone or in a row of buttons.
inline void Press(Platform::DebugSheetPage& page, const std::string& text) {
    for (const auto& cell : page.Cells()) {
        if (cell->kind == Platform::DebugCellKind::Button && cell->text == text) {
            page.Click(cell->id);
            return;
        }
        const auto found = std::find(cell->buttons.begin(), cell->buttons.end(), text);
        if (found != cell->buttons.end()) {
            page.ClickButton(cell->id, static_cast<int>(found - cell->buttons.begin()));
            return;
        }
    }
    ADD_FAILURE() << "no button \"" << text << "\"";
}

inline void Type(Platform::DebugSheetPage& page, const std::string& label,
                 const std::string& text) {
    Platform::DebugCell* cell = CellNamed(page, label);
    ASSERT_NE(cell, nullptr) << "no field \"" << label << "\"";
    page.SetText(cell->id, text);
}

inline void Pick(Platform::DebugSheetPage& page, const std::string& label, int index) {
    Platform::DebugCell* cell = CellNamed(page, label);
    ASSERT_NE(cell, nullptr) << "no picker \"" << label << "\"";
    page.Choose(cell->id, index);
}

inline void PickValue(Platform::DebugSheetPage& page, const std::string& label,
                      std::int64_t value) {
    Platform::DebugCell* cell = CellNamed(page, label);
    ASSERT_NE(cell, nullptr) << "no picker \"" << label << "\"";
    page.ChooseValue(cell->id, value);
}

}  // namespace DebugTests
