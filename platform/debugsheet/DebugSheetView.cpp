/*
 * Draws the debug sheet with ImGui, rebuilding it on each Draw call. Draw first drops the
 * rectangles of the previous frame, then draws either the floating button or the panel, whose
 * header it handles before passing the top page to DrawCells. DrawCells lays out one ImGui group
 * per cell, notes what the user did, and calls the page's interaction method once that group is
 * closed. The rectangles gathered on the way answer Covers and CellRect until the next Draw.
 * ImGui's push and pop, begin and end calls must stay paired on each path through here.
 */
#include "platform/debugsheet/DebugSheetView.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <cfloat>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/debugsheet/DebugSheet.h"
#include "platform/debugsheet/ImGuiOverlay.h"
#include "platform/text/RichText.h"

namespace Platform {

namespace {

constexpr float kCornerButton = 48.0f;
// Draw sets the position and size of both windows itself on each frame, so the user can't move or
// resize them and ImGui saves no layout for them.
constexpr ImGuiWindowFlags kFixedWindow = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                          ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                          ImGuiWindowFlags_NoSavedSettings;

ImU32 ToImColor(Color color) {
    return IM_COL32(color.r, color.g, color.b, color.a);
}

ImVec4 ToImVec4(Color color) {
    // ImGui's style colours run from 0 to 1, so a channel of 255 becomes 1.0 and 51 becomes 0.2.
    return ImVec4(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
}

// Drops the colour tags, for widgets that draw their whole label in one colour.
std::string PlainText(std::string_view text) {
    std::string plain;
    for (const TextSpan& span : ParseRichText(text)) plain += span.text;
    return plain;
}

// Spans on one line, each in its own colour.
void RichLine(std::string_view text) {
    bool first = true;
    for (const TextSpan& span : ParseRichText(text)) {
        // Zero spacing makes neighbouring spans touch, so a colour change inside a word leaves no
        // gap.
        if (!first) ImGui::SameLine(0.0f, 0.0f);
        first = false;
        if (span.color) ImGui::PushStyleColor(ImGuiCol_Text, ToImVec4(*span.color));
        // Unformatted, so a percent sign in a cell's text is printed as it stands.
        ImGui::TextUnformatted(span.text.c_str());
        if (span.color) ImGui::PopStyleColor();
    }
}

void Icon(ImGuiOverlay& overlay, const std::shared_ptr<const Sprite>& sprite,
          const std::optional<Color>& tint, float side) {
    // Without an image nothing is drawn and the cursor stays put, so the text starts at the left
    // edge. The empty check also keeps the divisions below from dividing by zero.
    if (!sprite || !sprite->image || sprite->image->Empty()) return;
    const TextureId texture = overlay.TextureOf(*sprite);
    if (!texture.IsValid()) return;
    const float w = static_cast<float>(sprite->image->Width());
    const float h = static_cast<float>(sprite->image->Height());
    // Texture coordinates are fractions of the whole image: a sprite at x 64, 32 wide, in an image
    // 256 wide spans 0.25 to 0.375.
    const ImVec2 uv0(sprite->rect.x / w, sprite->rect.y / h);
    const ImVec2 uv1((sprite->rect.x + sprite->rect.width) / w,
                     (sprite->rect.y + sprite->rect.height) / h);
    ImGui::Image(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture.value)),
                 ImVec2(side, side), uv0, uv1, tint ? ToImVec4(*tint) : ImVec4(1, 1, 1, 1));
    // Keeps the next widget on the icon's line.
    ImGui::SameLine();
}

// The sub text at the right end of the last item.
void SubTextInItem(const DebugCellLook& look) {
    // Must run right after the item it decorates, since it reads ImGui's last item rectangle. The
    // text goes straight to the draw list, so it takes no space in the layout.
    if (look.subText.empty()) return;
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    const ImVec2 size = ImGui::CalcTextSize(look.subText.c_str());
    // Right-aligned inside the frame padding and centred in height: for an item from y 100 to 130
    // and text 14 high, y is 100 + (30 - 14) * 0.5 = 108.
    const ImVec2 at(max.x - ImGui::GetStyle().FramePadding.x - size.x,
                    min.y + (max.y - min.y - size.y) * 0.5f);
    const ImU32 color = look.subTextColor ? ToImColor(*look.subTextColor)
                                          : ImGui::GetColorU32(ImGuiCol_TextDisabled);
    ImGui::GetWindowDrawList()->AddText(at, color, look.subText.c_str());
}

bool WideButton(const std::string& text, const DebugCellLook& look, const char* trailing) {
    ImGui::PushStyleVar(ImGuiStyleVar_ButtonTextAlign, ImVec2(0.0f, 0.5f));
    if (look.textColor) ImGui::PushStyleColor(ImGuiCol_Text, ToImVec4(*look.textColor));
    // ImGui hides what follows "##" but counts it in the widget's id, so a button with an empty
    // text still has a usable id.
    const std::string label = PlainText(text) + "##button";
    // A width of -FLT_MIN stretches the button to the right edge of the space that is left.
    const bool pressed = ImGui::Button(label.c_str(), ImVec2(-FLT_MIN, 0.0f));
    if (look.textColor) ImGui::PopStyleColor();
    ImGui::PopStyleVar();
    if (trailing != nullptr) {
        DebugCellLook mark;
        mark.subText = trailing;
        // The cell's own sub text takes the place of the trailing mark; the two are never drawn
        // together.
        SubTextInItem(look.subText.empty() ? mark : look);
    } else {
        SubTextInItem(look);
    }
    return pressed;
}

void Label(const DebugCell& cell) {
    // Lowers the text to the baseline of framed widgets.
    ImGui::AlignTextToFramePadding();
    if (cell.look.textColor) ImGui::PushStyleColor(ImGuiCol_Text, ToImVec4(*cell.look.textColor));
    RichLine(cell.text);
    if (cell.look.textColor) ImGui::PopStyleColor();
    if (!cell.look.subText.empty()) {
        ImGui::SameLine();
        if (cell.look.subTextColor) {
            ImGui::TextColored(ToImVec4(*cell.look.subTextColor), "%s", cell.look.subText.c_str());
        } else {
            ImGui::TextDisabled("%s", cell.look.subText.c_str());
        }
    }
}

}  // namespace

RectF DebugSheetView::FloatingButtonRect(float width, float height) {
    // On a 1080 by 1920 screen this gives x 1080 - 64 - 8 = 1008 and y 1920 * 0.30 = 576, with
    // sides of 64.
    return RectF{width - ButtonSize - 8.0f, height * ButtonTop, ButtonSize, ButtonSize};
}

// Answers from the last Draw, so it is false everywhere before the first one.
bool DebugSheetView::Covers(float x, float y) const {
    for (const RectF& rect : covered_) {
        if (rect.Contains(x, y)) return true;
    }
    return false;
}

// While the sheet is closed no cell has a rectangle, since Draw clears the list and returns before
// drawing cells.
std::optional<RectF> DebugSheetView::CellRect(int cellId) const {
    for (const auto& [id, rect] : cells_) {
        if (id == cellId) return rect;
    }
    return std::nullopt;
}

void DebugSheetView::Draw(DebugSheet& sheet, ImGuiOverlay& overlay, float width, float height) {
    covered_.clear();
    cells_.clear();
    if (!sheet.IsOpen()) {
        const RectF rect = FloatingButtonRect(width, height);
        covered_.push_back(rect);
        ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y));
        ImGui::SetNextWindowSize(ImVec2(rect.width, rect.height));
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
        ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, ButtonSize * 0.5f);
        ImGui::PushStyleColor(ImGuiCol_Button, IM_COL32(214, 120, 36, 210));
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, IM_COL32(234, 140, 56, 230));
        ImGui::PushStyleColor(ImGuiCol_ButtonActive, IM_COL32(250, 160, 70, 255));
        ImGui::Begin("##debug-button", nullptr,
                     kFixedWindow | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar);
        // The sheet opens on the next Draw; this frame still ends as the closed one.
        if (ImGui::Button("DBG", ImVec2(rect.width, rect.height))) sheet.SetOpen(true);
        ImGui::End();
        // The counts must match the three colours and two style variables pushed above, or the
        // styles leak into later windows.
        ImGui::PopStyleColor(3);
        ImGui::PopStyleVar(2);
        return;
    }

    const float top = height * SheetTop;
    covered_.push_back(RectF{0.0f, top, width, height - top});
    ImGui::SetNextWindowPos(ImVec2(0.0f, top));
    ImGui::SetNextWindowSize(ImVec2(width, height - top));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, IM_COL32(24, 27, 34, 255));
    ImGui::Begin("##debug-sheet", nullptr,
                 kFixedWindow | ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
    // Begin has already used the background colour, so it is popped here to keep it off whatever
    // is drawn inside.
    ImGui::PopStyleColor();

    // Turns false when back or close is pressed; the cells are then left out for the rest of this
    // frame.
    bool stay = true;
    if (sheet.Depth() > 1) {
        if (ImGui::Button("<", ImVec2(kCornerButton, 0.0f))) {
            sheet.Back();
            stay = false;
        }
        ImGui::SameLine();
    }
    ImGui::AlignTextToFramePadding();
    // Depth is read again here, so after a press on back the title is already that of the page
    // below. The zero case keeps the unsigned subtraction from wrapping round.
    const std::string title = sheet.TitleAt(sheet.Depth() == 0 ? 0 : sheet.Depth() - 1);
    ImGui::TextUnformatted(title.empty() ? DebugSheet::InitialPageTitle : title.c_str());
    ImGui::SameLine(ImGui::GetWindowContentRegionMax().x - kCornerButton);
    if (ImGui::Button("\xC3\x97", ImVec2(kCornerButton, 0.0f))) {  // ×
        sheet.SetOpen(false);
        stay = false;
    }
    ImGui::Separator();

    ImGui::BeginChild("##cells", ImVec2(0.0f, 0.0f), false);
    // A drag anywhere on the list scrolls it, also one that began on a cell.
    if (ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) &&
        ImGui::IsMouseDragging(ImGuiMouseButton_Left)) {
        // Releasing the active item keeps the end of the drag from counting as a click on the cell
        // where it began. A text field being edited keeps its focus.
        if (ImGui::IsAnyItemActive() && !ImGui::GetIO().WantTextInput) ImGui::ClearActiveID();
        // The list follows the pointer: moving up 10 pixels gives a delta of -10 and raises the
        // scroll by 10.
        ImGui::SetScrollY(ImGui::GetScrollY() - ImGui::GetIO().MouseDelta.y);
    }
    if (stay && !sheet.pages_.empty()) {
        // This shared pointer keeps the page alive through DrawCells even if an action makes the
        // sheet drop it.
        std::shared_ptr<DebugSheetPage> page = sheet.pages_.back().page;
        DrawCells(sheet, *page, overlay);
    }
    // EndChild and End are reached whether or not cells were drawn, as ImGui requires for each
    // Begin.
    ImGui::EndChild();
    ImGui::End();
}

bool DebugSheetView::DrawCells(DebugSheet& sheet, DebugSheetPage& page, ImGuiOverlay& overlay) {
    // A copy: an action may change the page's cells.
    const std::vector<std::shared_ptr<DebugCell>> cells = page.Cells();
    const float side = ImGui::GetFrameHeight();
    for (const std::shared_ptr<DebugCell>& cell : cells) {
        // Filled while the cell is drawn and run after its group and id are closed, so the action
        // can change the page or return early without unbalancing ImGui's stacks.
        std::function<void()> action;
        // Cells reuse labels such as "##input"; the cell's id in the stack keeps them apart.
        ImGui::PushID(cell->id);
        ImGui::BeginGroup();
        switch (cell->kind) {
            case DebugCellKind::Button:
                // A button with neither text nor sub text serves as a blank spacer one frame high,
                // with no icon and nothing to press.
                if (cell->text.empty() && cell->look.subText.empty()) {
                    ImGui::Dummy(ImVec2(1.0f, side));
                    break;
                }
                Icon(overlay, cell->look.icon, cell->look.iconColor, side);
                if (WideButton(cell->text, cell->look, nullptr)) {
                    action = [&page, id = cell->id] { page.Click(id); };
                }
                break;
            case DebugCellKind::PageLink:
                Icon(overlay, cell->look.icon, cell->look.iconColor, side);
                if (WideButton(cell->text, cell->look, ">")) {
                    action = [&page, id = cell->id] { page.Click(id); };
                }
                break;
            case DebugCellKind::ButtonRow: {
                const int count = static_cast<int>(cell->buttons.size());
                // An empty row leaves the switch before the division by the count below.
                if (count == 0) break;
                const float spacing = ImGui::GetStyle().ItemSpacing.x;
                // Equal widths after taking out the gaps: 316 pixels, three buttons and a spacing
                // of 8 give (316 - 16) / 3 = 100 each.
                const float each =
                    (ImGui::GetContentRegionAvail().x - spacing * static_cast<float>(count - 1)) /
                    static_cast<float>(count);
                for (int i = 0; i < count; ++i) {
                    if (i > 0) ImGui::SameLine();
                    ImGui::PushID(i);
                    const std::string label =
                        PlainText(cell->buttons[static_cast<std::size_t>(i)]) + "##row";
                    if (ImGui::Button(label.c_str(), ImVec2(each, 0.0f))) {
                        action = [&page, id = cell->id, i] { page.ClickButton(id, i); };
                    }
                    ImGui::PopID();
                }
                break;
            }
            case DebugCellKind::Switch: {
                // The checkbox edits a local copy; the cell itself changes through SetSwitch,
                // which also fires the event.
                bool value = cell->value;
                if (cell->look.textColor) {
                    ImGui::PushStyleColor(ImGuiCol_Text, ToImVec4(*cell->look.textColor));
                }
                const std::string label = PlainText(cell->text) + "##switch";
                const bool changed = ImGui::Checkbox(label.c_str(), &value);
                if (cell->look.textColor) ImGui::PopStyleColor();
                if (changed) action = [&page, id = cell->id, value] { page.SetSwitch(id, value); };
                break;
            }
            case DebugCellKind::InputField: {
                Label(*cell);
                // Edited as a copy too, so each change reported by ImGui reaches the cell through
                // SetText.
                std::string text = cell->input;
                const ImGuiInputTextFlags flags = cell->content == DebugInputContent::DecimalNumber
                                                      ? ImGuiInputTextFlags_CharsDecimal
                                                      : ImGuiInputTextFlags_None;
                ImGui::SetNextItemWidth(-FLT_MIN);
                const bool changed = cell->placeholder
                                         ? ImGui::InputTextWithHint(
                                               "##input", cell->placeholder->c_str(), &text, flags)
                                         : ImGui::InputText("##input", &text, flags);
                if (changed) {
                    action = [&page, id = cell->id, text] { page.SetText(id, text); };
                }
                break;
            }
            case DebugCellKind::Picker: {
                Label(*cell);
                // The active index may lie outside the options, so it is checked before it is used
                // to read one.
                const bool inRange = cell->active >= 0 &&
                                     static_cast<std::size_t>(cell->active) < cell->options.size();
                const std::string preview =
                    inRange ? PlainText(cell->options[static_cast<std::size_t>(cell->active)].text)
                            : std::string("-");
                ImGui::SetNextItemWidth(-FLT_MIN);
                if (ImGui::BeginCombo("##picker", preview.c_str(), ImGuiComboFlags_HeightLarge)) {
                    // The open list is a window of its own and may reach past the panel, so its
                    // area is added for Covers to claim presses there.
                    covered_.push_back(RectF{ImGui::GetWindowPos().x, ImGui::GetWindowPos().y,
                                             ImGui::GetWindowSize().x, ImGui::GetWindowSize().y});
                    for (std::size_t i = 0; i < cell->options.size(); ++i) {
                        const DebugPickerOption& option = cell->options[i];
                        ImGui::PushID(static_cast<int>(i));
                        // The selectable has no visible text and fills the row; going back to this
                        // x draws the icon and coloured text on top of it.
                        const float x = ImGui::GetCursorPosX();
                        if (ImGui::Selectable("##option", static_cast<int>(i) == cell->active)) {
                            action = [&page, id = cell->id, i] {
                                page.Choose(id, static_cast<int>(i));
                            };
                        }
                        ImGui::SameLine(x);
                        Icon(overlay, option.icon, option.iconColor, ImGui::GetTextLineHeight());
                        RichLine(option.text);
                        ImGui::PopID();
                    }
                    ImGui::EndCombo();
                }
                break;
            }
            case DebugCellKind::EnumPicker: {
                Label(*cell);
                // The number stays as the preview when no member has the value. If several members
                // share it, the last one names it.
                std::string preview = std::to_string(cell->activeValue);
                for (const DebugEnumOption& member : cell->members) {
                    if (member.value == cell->activeValue) preview = member.name;
                }
                ImGui::SetNextItemWidth(-FLT_MIN);
                if (ImGui::BeginCombo("##members", preview.c_str(), ImGuiComboFlags_HeightLarge)) {
                    covered_.push_back(RectF{ImGui::GetWindowPos().x, ImGui::GetWindowPos().y,
                                             ImGui::GetWindowSize().x, ImGui::GetWindowSize().y});
                    for (const DebugEnumOption& member : cell->members) {
                        ImGui::PushID(static_cast<int>(member.value));
                        // The name is part of the widget's id, so members with equal values but
                        // different names stay distinct.
                        const std::string label = member.name + "##member";
                        if (ImGui::Selectable(label.c_str(), member.value == cell->activeValue)) {
                            action = [&page, id = cell->id, value = member.value] {
                                page.ChooseValue(id, value);
                            };
                        }
                        ImGui::PopID();
                    }
                    ImGui::EndCombo();
                }
                break;
            }
        }
        ImGui::EndGroup();
        // After EndGroup the last item is the whole group, so the rectangle takes in the label as
        // well as the widget below it.
        const ImVec2 min = ImGui::GetItemRectMin();
        const ImVec2 max = ImGui::GetItemRectMax();
        cells_.emplace_back(cell->id, RectF{min.x, min.y, max.x - min.x, max.y - min.y});
        ImGui::PopID();
        if (action) {
            action();
            // The user left the page, or closed the sheet.
            if (sheet.CurrentPage() != &page || !sheet.IsOpen()) return false;
        }
    }
    return true;
}

}  // namespace Platform
