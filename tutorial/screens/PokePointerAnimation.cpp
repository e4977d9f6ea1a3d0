/*
 * Plays one repeating sequence between OnEnable and OnDisable. OnEnable takes the image's current
 * position as the point to poke at and builds the sequence around it; OnDisable puts that position
 * back, so the next OnEnable reads the same start again.
 */
#include "tutorial/screens/PokePointerAnimation.h"

#include "platform/di/IObjectResolver.h"

namespace ZazeZode::Modules::Tutorial::Screens {

void PokePointerAnimation::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("pointerTransform", pointerTransform);
    fields("pokeOffset", pokeOffset)("normalScale", normalScale)("pokeScale", pokeScale);
    fields("pokeDuration", pokeDuration)("moveDuration", moveDuration);
    fields("repeatDelay", repeatDelay);
}

void PokePointerAnimation::Inject(Platform::IObjectResolver& resolver) {
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
}

void PokePointerAnimation::OnEnable() {
    if (sequence_) std::exchange(sequence_, nullptr)->Kill(true);
    Platform::RectTransform* image = pointerTransform.Get();
    if (image == nullptr) return;
    startPosition_ = image->AnchoredPosition();
    // With a start of (10, 20) and a pokeOffset of (5, -5), the hand waits at (15, 15) and pokes
    // to (10, 20).
    const Platform::Vector2 away = startPosition_ + pokeOffset;
    image->SetAnchoredPosition(away);
    image->SetLocalScale({normalScale, normalScale, normalScale});
    if (!tweens_) return;
    sequence_ = tweens_->CreateSequence();
    // Joined scale tweens run alongside the moves, so one round with the default fields lasts 2.0
    // + 0.4 + 0.2 + 0.4 = 3.0 seconds.
    sequence_->AppendInterval(repeatDelay)
        .Append(tweens_->AnchorPosTo(*image, startPosition_, moveDuration))
        .Join(tweens_->ScaleTo(*image, pokeScale, moveDuration))
        .AppendInterval(pokeDuration)
        .Append(tweens_->AnchorPosTo(*image, away, moveDuration))
        .Join(tweens_->ScaleTo(*image, normalScale, moveDuration));
    sequence_->SetLoops(-1);
}

void PokePointerAnimation::OnDisable() {
    if (sequence_) std::exchange(sequence_, nullptr)->Kill(false);
    if (Platform::RectTransform* image = pointerTransform.Get()) {
        image->SetAnchoredPosition(startPosition_);
        image->SetLocalScale({1.0F, 1.0F, 1.0F});
    }
}

}  // namespace ZazeZode::Modules::Tutorial::Screens
