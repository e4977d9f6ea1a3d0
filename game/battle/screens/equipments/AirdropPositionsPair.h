#pragma once

#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/RectTransform.h"

namespace Tarnwell::Game::UI::Equipments {

// One flight path of the airdrop: where it appears and where it lands, rectangles of the
// screen's layout read when a flight starts.
struct AirdropPositionsPair {
    Platform::ComponentRef<Platform::RectTransform> StartPosition;
    Platform::ComponentRef<Platform::RectTransform> EndPosition;

    void VisitFields(Platform::FieldVisitor& fields) {
        fields("StartPosition", StartPosition)("EndPosition", EndPosition);
    }
};

}  // namespace Tarnwell::Game::UI::Equipments
