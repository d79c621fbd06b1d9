#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vec2.h"

#include <string>
#include <utility>

namespace Quillet::Games::Shared {

// Anchors the rect to its parent's four edges, so it always fills the parent: the layers
// of a game's scene (background, designs, pieces) cover the screen at any aspect ratio.
// `inset` keeps that much room inside the parent, half of it on each side.
inline void Stretch(Engine::RectTransform& t, float inset = 0.0f) {
    t.SetAnchorMin({0.0f, 0.0f});
    t.SetAnchorMax({1.0f, 1.0f});
    t.SetSizeDelta({-inset, -inset});
}

// A new object that fills `parent` (another object, or the scene as a root): a layer of a game's scene.
template <class Parent>
Engine::GameObject* StretchedObject(std::string name, Parent& parent) {
    Engine::GameObject* object = Engine::GameObject::Create(std::move(name), parent);
    Stretch(object->transform());
    return object;
}

// A new object of `size` at `position` in `parent`: a piece placed on a game's layer.
inline Engine::GameObject* PlacedObject(std::string name, Engine::GameObject& parent, Engine::Vec2 position,
                                        Engine::Vec2 size) {
    Engine::GameObject* object = Engine::GameObject::Create(std::move(name), parent);
    object->transform().SetAnchoredPosition(position);
    object->transform().SetSizeDelta(size);
    return object;
}

}
