#pragma once

#include <string>
#include <vector>

namespace Engine {

class GameObject;

// A loaded scene: a name and its ordered root objects, which it owns. Created and destroyed by the
// SceneManager; a Scene& stays valid until the scene's unloaded event has been raised.
class Scene {
public:
    const std::string& name() const { return _name; }
    // Unique per load; a scene loaded again gets a new handle.
    int handle() const { return _handle; }
    bool isLoaded() const { return _loaded; }
    int rootCount() const { return static_cast<int>(_roots.size()); }
    const std::vector<GameObject*>& GetRootGameObjects() const { return _roots; }

    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

private:
    friend class SceneManager;
    friend class GameObject;
    friend class RectTransform;
    friend class Application;

    Scene(std::string name, int handle);
    void AddRoot(GameObject& object);
    void RemoveRoot(GameObject& object);
    // Destroys every root object at once (their OnDisable / OnDestroy run).
    void DestroyAllObjects();

    std::string _name;
    int _handle;
    bool _loaded = false;
    std::vector<GameObject*> _roots;
};

}  // namespace Engine
