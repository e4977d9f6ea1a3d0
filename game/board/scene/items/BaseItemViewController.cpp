/*
 * Keeps an item's id and current interaction type, and turns that type into a tint through
 * SetColor, while subclasses supply the picture and drag look.
 */
#include "game/board/scene/items/BaseItemViewController.h"

namespace Tarnwell::Game::Board {

using ZazeZode::Game::StatsType;

Platform::Task<> BaseItemViewController::Init(std::string itemId, Platform::AssetReference asset) {
    itemId_ = std::move(itemId);
    co_await SetView(std::move(asset));
}

void BaseItemViewController::ChangeInteractionView(StatsType type) {
    SetColor(type == StatsType::Damage ? damageColor : Platform::ColorF::White());
}

void BaseItemViewController::ChangeInteractionType(StatsType type) {
    // A repeated type returns here, so the tint is applied only on a change; the field starts at
    // None, so a first None does nothing.
    if (type == currentInteractionType_) return;
    currentInteractionType_ = type;
    ChangeInteractionView(type);
}

}  // namespace Tarnwell::Game::Board
