#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

#include <string>

namespace Engine {
class Collider2D;
class Image;
class Text;
}

namespace Quillet::Games::Shared {

// A place a floating object can be dropped on: an optional picture and label, the value it accepts, and a
// collider that decides whether a drop landed.
class DropTarget : public Engine::Component {
public:
    // Length of the picture's longer side.
    float _refWidth = 400.0f;
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::Collider2D> _collider;
    bool Occupied = false;
    std::string Value;

    Engine::SpritePtr Image() const;
    // Shows the picture (the widget only when there is one), its longer side _refWidth long.
    void SetImage(Engine::SpritePtr sprite);
    void SetText(const std::string& text);
    void SetColor(Engine::Color color);
    // Whether a drop at this world point lands here.
    bool Contains(Engine::Vec2 worldPoint) const;

    // The picture's size for the reference width: the longer side gets refWidth, the aspect is kept.
    static Engine::Vec2 PictureSize(Engine::Vec2 pictureSize, float refWidth);

protected:
    void Start() override;
};

}
