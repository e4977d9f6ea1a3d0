#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/contracts/chronometer/IChronometerManager.h"
#include "core/contracts/localization/ILocalizationManager.h"
#include "platform/assets/AssetManager.h"
#include "platform/canvas/TextLabel.h"
#include "platform/canvas/events/PointerHandlers.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/engine/Rect.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Vector2.h"
#include "platform/tween/Tween.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/TutorialPersonsConfig.h"
#include "tutorial/screens/BaseTutorialPerson.h"
#include "tutorial/screens/BaseTutorialPointerAnimation.h"
#include "tutorial/screens/DialogPositionType.h"
#include "tutorial/screens/TutorialAssetsController.h"
#include "tutorial/screens/TutorialBlackoutController.h"
#include "tutorial/screens/TutorialParams.h"
#include "ui/screens/BaseScreenOf.h"

namespace ZazeZode::Modules::Tutorial::Screens {

// The overlay through which a tutorial step talks to the player: a tinted blackout, perhaps
// with a hole around the highlighted rectangle (touches inside it reach the game below), a
// copy of the pointed object lit above the blackout, a hand that glides to the target and
// presses (or walks a path), and dialogs with their characters. It stays invisible for
// ShowDelay seconds of game time, then ignores taps for BlockTime seconds while the hand
// glides; each accepted tap shows the next dialog, and after the last one the overlay closes.
// It never presses anything in the game: the step that opened it does, once it has gone.
class TutorialScreen final : public UI::BaseScreenOf<TutorialParams>,
                             public Platform::IPointerClickHandler {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial.Screens", TutorialScreen, "ZazeZode.Modules.Tutorial")

public:
    static constexpr float BlockTime = 0.5F;
    static constexpr float PointerTime = 0.5F;
    static constexpr double MoveTime = 0.8;

    struct DialogPositionContainer {
        DialogPositionType PositionType = DialogPositionType::Bottom;
        Platform::Vector2 Position;
        Platform::Vector2 Pivot{0.5F, 0.5F};
        Platform::Vector2 AnchorMin{0.5F, 0.5F};
        Platform::Vector2 AnchorMax{0.5F, 0.5F};

        void VisitFields(Platform::FieldVisitor& fields);
    };

    Platform::NodeRef bottomText;
    Platform::ComponentRef<TutorialBlackoutController> blackout;
    Platform::ComponentRef<Platform::RectTransform> emptyMaskTarget;
    Platform::ComponentRef<TutorialAssetsController> assetsController;
    Platform::ComponentRef<Platform::RectTransform> pointer;
    Platform::NodeRef parentToSpawn;
    Platform::ComponentRef<Platform::RectTransform> dialogContainer;
    Platform::ComponentRef<Platform::RectTransform> personContainer;
    Platform::ComponentRef<Platform::TextLabel> dialogText;
    std::vector<DialogPositionContainer> positionContainers;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Show(bool fast) override;
    Platform::Task<> Hide(bool fast) override;
    // The overlay stays: a step decides when it ends.
    bool OnBackPress() override { return true; }
    void OnPointerClick(Platform::PointerEventData& data) override;
    void OnUnscaledTick(float seconds);

    // Where the hand points: the centre of the target's rectangle moved by the offset in the
    // target's own units, or the target's position plus the offset.
    Platform::Vector3 GetPointerTargetPosition() const;
    float PointerTargetRotation() const;
    // Bottom left world corner, world-scaled size.
    static Platform::Rect GetWorldRect(const Platform::RectTransform& rect);
    // Left and bottom edges inside, right and top edges outside.
    static bool InWorldRect(const Platform::Rect& rect, Platform::Vector2 point);

    // --- what a step looks at -----------------------------------------------------------------
    bool IsInteractable() const { return interactable_; }
    int CurrentDialogIndex() const { return currentDialogIndex_; }
    // The highlighted object, after a free rectangle replaced the pointed one; null when none.
    Platform::Node* PointerObject() const { return pointerObject_.Get(); }
    Platform::RectTransform* PointerInstance() const { return pointerInstance_.Get(); }
    BaseTutorialPerson* Person() const { return person_.Get(); }
    BaseTutorialPointerAnimation* PointerAnimation() const { return pointerAnimation_.Get(); }

protected:
    void OnDestroy() override;

private:
    const TutorialParams& Record() const;
    void UpdateParams();
    void MakeCopy(Platform::Node& original);
    void FollowTarget();
    void OnMoveDialog();
    Platform::Task<> ShowDialog(int index);
    void TryStartPointerMove();
    void ForgetDeadTarget();
    void HideAll();
    void ReleasePerson();
    void DestroyCopy();
    void SetInteractable(bool value);
    bool HandShown() const;

    std::shared_ptr<Core::IChronometerManager> timeManager_;
    std::shared_ptr<TutorialPersonsConfig> personsConfig_;
    std::shared_ptr<Core::ILocalizationManager> localizationManager_;
    std::shared_ptr<Platform::AssetManager> assets_;
    std::weak_ptr<Platform::IObjectResolver> resolver_;

    bool assetsReady_ = false;
    Platform::ComponentRef<BaseTutorialPointerAnimation> pointerAnimation_;
    Platform::ComponentRef<BaseTutorialPerson> person_;
    Platform::Node* personView_ = nullptr;
    // Counts dialog displays; a character that loads after a later display is dropped.
    int dialogGeneration_ = 0;
    Platform::NodeRef pointerObject_;
    // Set while the showing points at a live object.
    bool pointing_ = false;
    Platform::ComponentRef<Platform::RectTransform> pointerInstance_;
    // Takes taps over the copy, so that they reach the overlay and not the hole below it.
    Platform::NodeRef copyCatcher_;
    float blockTimer_ = 0.0F;
    float pointerTimer_ = 0.0F;
    Platform::Vector3 pointerStartPosition_;
    float pointerStartRotation_ = 0.0F;
    int currentDialogIndex_ = 0;
    std::shared_ptr<Platform::Tween> moveTween_;
    std::size_t targetMoveIndex_ = 0;
    bool interactable_ = false;
    bool closing_ = false;
    // Counts showings; a delay that ends after a later hide or show does nothing.
    int showGeneration_ = 0;
};

}  // namespace ZazeZode::Modules::Tutorial::Screens
