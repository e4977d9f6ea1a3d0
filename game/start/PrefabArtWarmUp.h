#pragma once
// The generated art that templates name, painted ahead on the worker pool while the loader
// still hides the game: the sprites a template's fields name (and those of the templates and
// skeletons it names) are loaded side by side and held, so the template's instances find them
// loaded and place them at once, as if painted in place. Main thread only.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/board/model/items/IItemStorageService.h"
#include "game/board/model/slots/ISlotsManager.h"
#include "game/data/battle/units/UnitsConfig.h"
#include "game/data/energy/EnergyConfig.h"
#include "game/data/progression/ProgressionConfig.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/render/ArtPaintingPool.h"
#include "platform/render/Sprite.h"

namespace Tarnwell {

class PrefabArtWarmUp {
public:
    // The sprites the templates (or skeletons) at these addresses name, in the order first
    // named (a sprite's own address names itself, first); an address the catalogue lacks or a
    // file that does not read names none.
    static std::vector<std::string> SpritesNamedBy(const Platform::AssetCatalogue& catalogue,
                                                   const std::vector<std::string>& templates);

    // The same walk in parts: what a part names is added to what the earlier parts named,
    // and a template read in an earlier part is not read again.
    struct NamedSprites {
        std::vector<std::string> sprites;
        std::set<std::string> seen;
        std::set<std::string> read;
    };
    static void AddSpritesNamedBy(const Platform::AssetCatalogue& catalogue,
                                  const std::vector<std::string>& templates, NamedSprites& named);

    // The art of the items standing on the board's field as start-up leaves it (a new game's
    // or the saved one): each item's picture and its view's and object's templates, by load
    // key, in slot order, each once; then the pictures and view templates of the items those
    // can drop (a station's random rewards); then those of the grade each standing item merges
    // into (nextGrade gives it, or null; the board loads them once it stands). What a slot or
    // an item's row lacks is passed over.
    using NextGrade =
        std::function<const ZazeZode::Game::MergeItemData*(const ZazeZode::Game::MergeItemData*)>;
    static std::vector<std::string> BoardArt(const Game::Board::ISlotsManager& slots,
                                             const Game::Board::IItemStorageService& items,
                                             const NextGrade& nextGrade = {});

    // The art the first screens ask for from the configs rather than their templates: the
    // bunker's skeleton at this level, the hero's skeleton and every energy's icon, by load
    // key. A config not given names nothing.
    static std::vector<std::string> ConfigArt(const ZazeZode::Game::ProgressionConfig* progression,
                                              int level,
                                              const Game::Data::Battle::UnitsConfig* units,
                                              const ZazeZode::Game::EnergyConfig* energies);

    // Starts the loads of these sprites with the pool on, then turns it off again.
    void Start(Platform::AssetManager& assets, Platform::ArtPaintingPool& pool,
               const std::vector<std::string>& sprites);
    // Loads the templates at these addresses now and holds them, those a load would refuse
    // passed over, so that their first instances find them read.
    void ReadAhead(Platform::AssetManager& assets, const std::vector<std::string>& templates);
    // Lets the loads go; what an instance holds stays loaded.
    void Release();
    std::size_t Count() const { return handles_.size(); }

private:
    std::vector<Platform::AssetHandle<Platform::Sprite>> handles_;
    std::vector<Platform::AssetHandle<Platform::Prefab>> templates_;
};

}  // namespace Tarnwell
