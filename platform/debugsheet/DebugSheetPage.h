#pragma once
// The base of every page a debug sheet shows: a title, and a list of cells that the page adds
// in the order they appear. Each add call appends a cell and returns its id, unique within
// the page. Initialize builds the cells when the sheet loads the page; Cleanup runs when the
// sheet closes it and clears them. The interaction calls below are what a user's touch does
// to a cell (the sheet's view makes them, and tests do): they change the cell's value, then
// fire its event. A handler that throws is logged there and the page goes on; an id that
// names no cell, or a cell of another kind, does nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/debugsheet/DebugCell.h"

namespace Platform {

class DebugSheet;

class DebugSheetPage {
public:
    DebugSheetPage() = default;
    virtual ~DebugSheetPage() = default;
    DebugSheetPage(const DebugSheetPage&) = delete;
    DebugSheetPage& operator=(const DebugSheetPage&) = delete;

    virtual std::string Title() const = 0;
    // Builds the cells; the sheet starts it when it loads the page.
    virtual Task<> Initialize() { co_return; }
    // The sheet calls it when the page closes; a derived page ends its own work first.
    virtual void Cleanup() { ClearCells(); }

    int AddButton(std::string text, DebugCellLook look = {});
    int AddButtons(std::vector<std::string> texts);
    int AddSwitch(bool value, std::string text, DebugCellLook look = {});
    int AddInputField(std::string label, std::string value, DebugInputContent content,
                      DebugCellLook look = {}, std::optional<std::string> placeholder = {});
    int AddPicker(std::vector<DebugPickerOption> options, int active, std::string label,
                  DebugCellLook look = {});
    int AddEnumPicker(std::vector<DebugEnumOption> members, std::int64_t activeValue,
                      std::string label, DebugCellLook look = {});
    int AddPageLink(std::string text, DebugPageLinkTarget target, DebugCellLook look = {});

    // True when a cell had the id.
    bool RemoveCell(int id);
    void ClearCells() { cells_.clear(); }
    // Asks the sheet to draw the cells anew; counted for tests.
    void Reload() { ++reloads_; }
    int ReloadCount() const { return reloads_; }

    const std::vector<std::shared_ptr<DebugCell>>& Cells() const { return cells_; }
    // Null when no cell has the id.
    DebugCell* FindCell(int id) const;

    // A button's press, or a page link's: the link asks the sheet to open its page.
    void Click(int id);
    void ClickButton(int id, int index);
    void SetSwitch(int id, bool value);
    void SetText(int id, std::string text);
    void Choose(int id, int index);
    void ChooseValue(int id, std::int64_t value);

    // The sheet that shows the page; null while none does.
    DebugSheet* Sheet() const { return sheet_; }

private:
    friend class DebugSheet;

    DebugCell& Append(DebugCellKind kind, std::string text, DebugCellLook look);
    // The cell with the id when it is of the kind; kept alive by the caller while its events
    // run, so a handler may clear the page.
    std::shared_ptr<DebugCell> Find(int id, DebugCellKind kind) const;

    std::vector<std::shared_ptr<DebugCell>> cells_;
    int nextId_ = 1;
    int reloads_ = 0;
    DebugSheet* sheet_ = nullptr;
};

}  // namespace Platform
