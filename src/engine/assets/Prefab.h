#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class GameObject;
class RectTransform;

// An object template: a builder function that fills a fresh root object with components and children.
class Prefab {
public:
    using Builder = std::function<void(GameObject& root)>;

    // activeRoot = false makes every copy start inactive, as a template saved inactive would.
    Prefab(std::string name, Builder builder, bool activeRoot = true);

    [[nodiscard]] const std::string& name() const { return _name; }

    // A copy named "<name>(Clone)" under parent (without one: a root of the active scene). The copy is
    // built inactive, so its components wake (Awake, OnEnable) only once all of it exists. nullptr if the
    // builder destroyed the copy.
    GameObject* Instantiate(GameObject* parent = nullptr) const;
    GameObject* Instantiate(RectTransform& parent) const;

private:
    std::string _name;
    Builder _builder;
    bool _activeRoot;
};

using PrefabPtr = std::shared_ptr<const Prefab>;

// Templates by asset path ("Prefabs/DifficultyButton"); the template's name is the last path part.
class PrefabRegistry {
public:
    // This function completely overwrites a template registered under the same path.
    void Register(std::string path, Prefab::Builder builder, bool activeRoot = true);
    [[nodiscard]] bool Has(std::string_view path) const { return _prefabs.contains(path); }
    // nullptr when nothing is registered under the path.
    [[nodiscard]] PrefabPtr Find(std::string_view path) const;

private:
    std::map<std::string, PrefabPtr, std::less<>> _prefabs;
};

}  // namespace Engine
