#pragma once
// A station on the board: it preloads the views of what a tap can give, and squeezes its art
// when a tap spawned something.

#include <memory>

#include "game/board/scene/items/BaseItemController.h"
#include "platform/tween/Tween.h"

namespace Platform {
class TweenManager;
}

namespace Tarnwell::Game::Board {

class AddressableLoader;

class BaseStationController : public BaseItemController {
public:
    float scaleDuration = 0.1f;
    float scaleValue = 0.8f;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    ZazeZode::Game::StatsType InteractiveType() const override {
        return ZazeZode::Game::StatsType::None;
    }
    Platform::Task<> Init(std::string itemId, const ZazeZode::Game::MergeItemData& data) override;

    void PlayClickAnimation();

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<AddressableLoader> addressableLoader_;
    std::shared_ptr<Platform::TweenManager> tweens_;
    std::shared_ptr<Platform::Tween> clickSequence_;
};

}  // namespace Tarnwell::Game::Board
