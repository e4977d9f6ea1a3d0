#include "ui/audio/ScreenAudioController.h"

#include <utility>

namespace ZazeZode::UI {

void ScreenAudioController::Construct(std::shared_ptr<Core::IAudioSystem> audioSystem,
                                      Platform::CompositeDisposable* disp) {
    audioSystem_ = std::move(audioSystem);
    disp_ = disp;
}

Platform::Task<> ScreenAudioController::Init() {
    if (disp_) {
        std::weak_ptr<ScreenAudioController*> alive = alive_;
        disp_->Add(Platform::Disposable([alive] {
            if (std::shared_ptr<ScreenAudioController*> self = alive.lock()) (*self)->Dispose();
        }));
    }
    if (audioSystem_) audioSystem_->Play(musicKey, 1.0F, 1.0F);
    co_return;
}

void ScreenAudioController::PostInit() {
    if (audioSystem_) audioSystem_->Play(showSound, 1.0F, 1.0F);
}

void ScreenAudioController::Dispose() {
    if (audioSystem_) audioSystem_->Play(hideSound, 1.0F, 1.0F);
}

}  // namespace ZazeZode::UI
