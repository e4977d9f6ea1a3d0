#pragma once

#include <memory>

#include "core/contracts/audio/IAudioSystem.h"
#include "core/contracts/screens/IScreenBehavior.h"
#include "core/keys/AudioKey.h"
#include "platform/json/JsonFields.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::UI {

// On a screen: its music when it shows, a sound once it has shown and one when it hides.
// The screen hands in its disposables holder, which it releases when hiding starts.
class ScreenAudioController final : public Core::IScreenBehavior {
    BUNKER_TYPE("ZazeZode.UI", ScreenAudioController, "ZazeZode.UI")

public:
    Core::AudioKey musicKey;
    Core::AudioKey showSound;
    Core::AudioKey hideSound;

    // disp belongs to the screen, which outlives its behaviours' shows.
    void Construct(std::shared_ptr<Core::IAudioSystem> audioSystem,
                   Platform::CompositeDisposable* disp);

    Platform::Task<> Init() override;
    void PostInit() override;
    void Dispose();

    void VisitFields(Platform::JsonFields& fields) {
        fields("musicKey", musicKey);
        fields("showSound", showSound);
        fields("hideSound", hideSound);
    }

private:
    std::shared_ptr<Core::IAudioSystem> audioSystem_;
    Platform::CompositeDisposable* disp_ = nullptr;
    // The holder may be released after this behaviour is gone.
    std::shared_ptr<ScreenAudioController*> alive_ = std::make_shared<ScreenAudioController*>(this);
};

}  // namespace ZazeZode::UI
