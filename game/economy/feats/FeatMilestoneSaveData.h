#pragma once

#include <string>
#include <utility>

#include "platform/json/JsonFields.h"

namespace Tarnwell::Game::Economy {

// One feat of the current tier: its id in the tier's config row, the progress counted (for a
// percent feat a fraction, 1 being 100 %), whether its goal is met and whether its reward was
// granted.
struct FeatMilestoneSaveData {
    std::string FeatId;
    float Progress = 0.0f;
    bool IsReceived = false;
    bool Completed = false;

    FeatMilestoneSaveData() = default;
    explicit FeatMilestoneSaveData(std::string featId) : FeatId(std::move(featId)) {}

    void SetProgress(float value) { Progress = value; }
    void Complete() { Completed = true; }
    void Receive() { IsReceived = true; }

    friend bool operator==(const FeatMilestoneSaveData&, const FeatMilestoneSaveData&) = default;

    void VisitFields(Platform::JsonFields& fields) {
        fields("feat_id", FeatId);
        fields("progress", Progress);
        fields("is_received", IsReceived);
        fields("completed", Completed);
    }
};

}  // namespace Tarnwell::Game::Economy
