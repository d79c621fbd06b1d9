/*
 * Turns the picture names in a game record into sprites: an icon named Abc is looked up as
 * Textures/GameIcons/Abc, and an empty name gives no sprite.
 */
#include "ui/menus/GameInfoViewModel.h"

#include "ui/widgets/MenuArt.h"

namespace Quillet::UI {

namespace {

Engine::SpritePtr Picture(const char* folder, const std::string& name) {
    if (name.empty()) return nullptr;
    return MenuArt::PackedSprite(std::string("Textures/") + folder + "/" + name);
}

}

Engine::SpritePtr GameInfoViewModel::GetIconSprite() const { return Picture("GameIcons", _model->icon); }

Engine::SpritePtr GameInfoViewModel::GetLargeThumb() const { return Picture("GameThumbs", _model->largeThumb); }

}
