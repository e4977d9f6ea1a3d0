/*
 * Writes the current and next buff texts into their labels and switches the visibility of each
 * part by whether its text is empty.
 */
#include "game/ui/stations/BuffInfoContainer.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI::Stations {

void BuffInfoContainer::VisitFields(Platform::FieldVisitor& fields) {
    fields("currentBuffText", currentBuffText)("nextBuffContainer", nextBuffContainer);
    fields("nextBuffText", nextBuffText);
}

void BuffInfoContainer::UpdateView(const std::string& current, const std::string& next) {
    if (Platform::TextLabel* text = currentBuffText.Get()) {
        text->GetNode().SetActive(!current.empty());
        text->SetText(current);
    }
    if (Platform::Node* container = nextBuffContainer.Get()) container->SetActive(!next.empty());
    // With next empty the container is switched off, so the label inside is left with its earlier
    // text.
    if (Platform::TextLabel* text = nextBuffText.Get(); text && !next.empty()) text->SetText(next);
}

}  // namespace Tarnwell::Game::UI::Stations
