#pragma once

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
class RectTransform;

// The app's own keyboard, for screens without one of their own (a touch screen on a desktop). While a text
// field has the focus it slides up into its rectangle; its keys type through the input queue, as a hardware
// keyboard does, and pressing them keeps the field's focus. A letter that starts a word comes as a capital.
// Where the platform shows its own keyboard, this one stays hidden.
class OnScreenKeyboard : public Component {
public:
    enum class Action { Letter, Space, Backspace, Done };
    struct Key {
        std::string label;
        std::string lower;
        Action action = Action::Letter;
        // In widths of a letter key.
        float width = 1.0f;
    };
    using Layout = std::vector<std::vector<Key>>;
    // Letters of the German keyboard with the umlauts and ß, a delete key, space and done.
    static Layout GermanLayout();

    // A key's look, instantiated per key: its root takes the touch (a Button is added when it has none) and
    // its first Text shows the label.
    PrefabPtr keyTemplate;
    Layout layout = GermanLayout();
    float slideSeconds = 0.25f;
    float keyGap = 12.0f;

    // The keys are built into the first child, which slides; the component's own rectangle is where it
    // stands when open. Call after keyTemplate and layout are set (Awake builds them otherwise).
    void Build();
    bool IsOpen() const { return _open; }
    // The key with this label ("M", "Fertig"), or none.
    GameObject* KeyLabelled(std::string_view label) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Press(const Key& key);
    void Slide(bool open);
    RectTransform* Panel() const;

    struct BuiltKey {
        Key key;
        Ref<GameObject> object;
    };
    std::vector<BuiltKey> _keys;
    bool _built = false;
    bool _open = false;
    Tween _slide;
};

}
