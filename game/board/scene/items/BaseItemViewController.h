#pragma once
// The art of one board item, at the root of its kind's view template: how it shows its
// picture, its drag look and the look of an interaction (damage tints it).

#include <string>

#include "game/data/merge/StatsType.h"
#include "platform/async/Task.h"
#include "platform/engine/AssetReference.h"
#include "platform/engine/ColorF.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::Board {

class BaseItemViewController : public Platform::Component {
public:
    int defaultOrder = 0;
    int dragOrder = 10;
    Platform::ColorF damageColor = Platform::ColorF(1.0f, 0.45f, 0.45f, 1.0f);
    Platform::ColorF lockColor = Platform::ColorF(0.55f, 0.55f, 0.55f, 1.0f);

    void VisitFields(Platform::FieldVisitor& fields) override {
        fields("defaultOrder", defaultOrder)("dragOrder", dragOrder);
        fields("damageColor", damageColor)("lockColor", lockColor);
    }

    virtual Platform::Task<> Init(std::string itemId, Platform::AssetReference asset);
    virtual Platform::Task<> SetView(Platform::AssetReference asset) = 0;
    virtual void StartDrag() = 0;
    virtual void EndDrag() = 0;
    virtual void ChangeInteractionView(ZazeZode::Game::StatsType type);
    // Takes the type without asking whether the item offers it.
    void ChangeInteractionType(ZazeZode::Game::StatsType type);
    virtual void SetColor(Platform::ColorF /*color*/) {}

    ZazeZode::Game::StatsType CurrentInteractionType() const { return currentInteractionType_; }
    const std::string& ItemId() const { return itemId_; }

private:
    friend class BaseItemController;
    ZazeZode::Game::StatsType currentInteractionType_ = ZazeZode::Game::StatsType::None;
    std::string itemId_;
};

}  // namespace Tarnwell::Game::Board
