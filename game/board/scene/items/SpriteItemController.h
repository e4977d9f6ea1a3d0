/*
 * Draws an item with a single sprite renderer: SetView fills it through the loader taken in
 * Inject, so injection has to come first, and the drag and color calls act on the same renderer.
 */
#pragma once
// Item art that is one picture.

#include <memory>

#include "game/board/scene/items/BaseItemViewController.h"
#include "platform/canvas/SpriteRenderer.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

class AddressableLoader;

class SpriteItemController final : public BaseItemViewController {
    BUNKER_TYPE("Tarnwell.Game.Board", SpriteItemController, "Tarnwell.Runtime")

public:
    // Optional: without it SetView ends before loading anything.
    Platform::ComponentRef<Platform::SpriteRenderer> icon;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> SetView(Platform::AssetReference asset) override;
    void StartDrag() override;
    void EndDrag() override;
    void SetColor(Platform::ColorF color) override;

private:
    std::shared_ptr<AddressableLoader> addressableLoader_;
};

}  // namespace Tarnwell::Game::Board
