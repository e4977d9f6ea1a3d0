/*
 * Stores a debug page's cells and turns interactions into events. The add calls go through Append,
 * which numbers and stores a cell, and then fill in the fields of its kind. The interaction calls
 * look the cell up by id and kind with Find, store the new value where there is one, and fire the
 * event inside Deliver. A page link fires no event: it passes its target to the sheet that holds
 * the page.
 */
#include "platform/debugsheet/DebugSheetPage.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/debugsheet/DebugSheet.h"
#include "platform/log/Log.h"

namespace Platform {

namespace {

const std::string kTag = LogTag("DebugSheet");

// A page's handler may fail in any way; the sheet stays usable.
template <class Fire>
void Deliver(const DebugCell& cell, Fire fire) {
    // Nothing thrown by the handler gets past here, so code after an interaction call, such as the
    // view's frame, still runs.
    try {
        fire();
    } catch (const std::exception& error) {
        Log::Error(kTag + "The action of \"" + cell.text + "\" failed: " + error.what());
    } catch (...) {
        Log::Error(kTag + "The action of \"" + cell.text + "\" failed");
    }
}

}  // namespace

// Ids come from a counter that clearing or removing cells doesn't reset: after cells 1, 2 and 3
// are cleared, the next is 4, so an old id can't reach a newer cell. The reference stays valid
// when the vector grows, because the cell has its own heap allocation.
DebugCell& DebugSheetPage::Append(DebugCellKind kind, std::string text, DebugCellLook look) {
    auto cell = std::make_shared<DebugCell>();
    cell->id = nextId_++;
    cell->kind = kind;
    cell->text = std::move(text);
    cell->look = std::move(look);
    cells_.push_back(cell);
    return *cell;
}

int DebugSheetPage::AddButton(std::string text, DebugCellLook look) {
    return Append(DebugCellKind::Button, std::move(text), std::move(look)).id;
}

int DebugSheetPage::AddButtons(std::vector<std::string> texts) {
    DebugCell& cell = Append(DebugCellKind::ButtonRow, {}, {});
    cell.buttons = std::move(texts);
    return cell.id;
}

int DebugSheetPage::AddSwitch(bool value, std::string text, DebugCellLook look) {
    DebugCell& cell = Append(DebugCellKind::Switch, std::move(text), std::move(look));
    cell.value = value;
    return cell.id;
}

int DebugSheetPage::AddInputField(std::string label, std::string value, DebugInputContent content,
                                  DebugCellLook look, std::optional<std::string> placeholder) {
    DebugCell& cell = Append(DebugCellKind::InputField, std::move(label), std::move(look));
    cell.input = std::move(value);
    cell.content = content;
    cell.placeholder = std::move(placeholder);
    return cell.id;
}

int DebugSheetPage::AddPicker(std::vector<DebugPickerOption> options, int active, std::string label,
                              DebugCellLook look) {
    DebugCell& cell = Append(DebugCellKind::Picker, std::move(label), std::move(look));
    cell.options = std::move(options);
    // Stored unchecked; an index outside the options, such as -1, shows as "-" in the view.
    cell.active = active;
    return cell.id;
}

int DebugSheetPage::AddEnumPicker(std::vector<DebugEnumOption> members, std::int64_t activeValue,
                                  std::string label, DebugCellLook look) {
    DebugCell& cell = Append(DebugCellKind::EnumPicker, std::move(label), std::move(look));
    cell.members = std::move(members);
    cell.activeValue = activeValue;
    return cell.id;
}

int DebugSheetPage::AddPageLink(std::string text, DebugPageLinkTarget target, DebugCellLook look) {
    DebugCell& cell = Append(DebugCellKind::PageLink, std::move(text), std::move(look));
    cell.link = std::move(target);
    return cell.id;
}

bool DebugSheetPage::RemoveCell(int id) {
    return std::erase_if(
               cells_, [id](const std::shared_ptr<DebugCell>& cell) { return cell->id == id; }) > 0;
}

DebugCell* DebugSheetPage::FindCell(int id) const {
    for (const std::shared_ptr<DebugCell>& cell : cells_) {
        if (cell->id == id) return cell.get();
    }
    return nullptr;
}

std::shared_ptr<DebugCell> DebugSheetPage::Find(int id, DebugCellKind kind) const {
    for (const std::shared_ptr<DebugCell>& cell : cells_) {
        // Ids are unique in the page, so the search ends at the first match even when the kind is
        // wrong.
        if (cell->id == id) return cell->kind == kind ? cell : nullptr;
    }
    return nullptr;
}

void DebugSheetPage::Click(int id) {
    if (std::shared_ptr<DebugCell> cell = Find(id, DebugCellKind::Button)) {
        Deliver(*cell, [&] { cell->clicked.OnNext(); });
        return;
    }
    // Holding the link cell keeps its target alive while OpenPage reads it by reference, even if
    // the page's cells are cleared meanwhile.
    if (std::shared_ptr<DebugCell> link = Find(id, DebugCellKind::PageLink)) {
        if (sheet_ != nullptr) sheet_->OpenPage(link->link);
    }
}

void DebugSheetPage::ClickButton(int id, int index) {
    std::shared_ptr<DebugCell> cell = Find(id, DebugCellKind::ButtonRow);
    // With three buttons, indexes 0 to 2 pass; an empty row accepts none.
    if (!cell || index < 0 || static_cast<std::size_t>(index) >= cell->buttons.size()) return;
    Deliver(*cell, [&] { cell->buttonClicked.OnNext(index); });
}

void DebugSheetPage::SetSwitch(int id, bool value) {
    std::shared_ptr<DebugCell> cell = Find(id, DebugCellKind::Switch);
    if (!cell) return;
    // There is no comparison with the old value, so setting the same value again still fires the
    // event.
    cell->value = value;
    Deliver(*cell, [&] { cell->switched.OnNext(value); });
}

void DebugSheetPage::SetText(int id, std::string text) {
    std::shared_ptr<DebugCell> cell = Find(id, DebugCellKind::InputField);
    if (!cell) return;
    cell->input = std::move(text);
    // The event gets the stored string because the parameter has been moved from.
    Deliver(*cell, [&] { cell->textChanged.OnNext(cell->input); });
}

void DebugSheetPage::Choose(int id, int index) {
    std::shared_ptr<DebugCell> cell = Find(id, DebugCellKind::Picker);
    if (!cell || index < 0 || static_cast<std::size_t>(index) >= cell->options.size()) return;
    cell->active = index;
    Deliver(*cell, [&] { cell->activeChanged.OnNext(index); });
}

void DebugSheetPage::ChooseValue(int id, std::int64_t value) {
    std::shared_ptr<DebugCell> cell = Find(id, DebugCellKind::EnumPicker);
    if (!cell) return;
    // The value isn't checked against the members; the view shows an unlisted one as its number.
    cell->activeValue = value;
    Deliver(*cell, [&] { cell->valueChanged.OnNext(value); });
}

}  // namespace Platform
