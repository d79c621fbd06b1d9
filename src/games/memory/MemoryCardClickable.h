#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "games/memory/MemoryData.h"

namespace Engine {
class Button;
class Image;
class Text;
}

namespace Quillet::Games::Memory {

class MemoryController;

// One card: its face is a button showing the back or the front; turning it over is a flip, not a cut.
class MemoryCardClickable : public Engine::Component {
public:
    static constexpr float FLIP_HALF_TIME = 0.26f;
    static constexpr float FLIP_BACK_DELAY = 0.8f;
    static constexpr float DISPLAY_TIME = 0.5f;

    Engine::SpritePtr _imageBack;
    Engine::SpritePtr _imageFront;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _face;
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::Image> _image;
    // Lit round a found card, so a found pair never looks like two cards just turned.
    Engine::Ref<Engine::Image> _glow;

    const MemoryCardContents& Contents() const { return _contents; }
    bool IsTurned() const { return _turned; }
    bool IsFound() const { return _found; }
    bool IsClickable() const;
    // A flip or the slide-in is running; such a card is not unlocked with the others.
    bool IsBusy() const { return _busy; }

    virtual void SetContents(const MemoryCardContents& contents, MemoryController* controller);
    virtual void SetClickable(bool clickable);
    virtual void Display();
    virtual void Show(bool animated);
    virtual void Hide(bool animated);
    virtual void DestroyClickable(float speed, float delayBeforeDestroy);
    virtual void HideContent();
    virtual void ShowContent();
    virtual void OnClickableClicked();
    // A found pair: the card hops towards its partner and back, and its glow comes on.
    void Celebrate(Engine::Vec3 towardsWorld);

protected:
    void Awake() override;

private:
    // Scales the face flat, runs `atEdge`, scales it back, then `done`.
    void Flip(float delay, void (MemoryCardClickable::*atEdge)(), void (MemoryCardClickable::*done)());
    void FinishShow();
    void FinishHide();

    MemoryCardContents _contents;
    Engine::Ref<MemoryController> _controller;
    bool _turned = false;
    bool _busy = false;
    bool _found = false;
};

}
