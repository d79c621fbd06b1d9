#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}

namespace Quillet::Games::Bookworm {

// One letter tile of the worm: a body ring tinted by its state and the letter on it.
class ChainSegment : public Engine::Component {
public:
    enum class Look { Idle, PreSelected, Selected };

    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Text> textfield;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    // What wiggles as the worm crawls; the tile itself stays on the path.
    Engine::Ref<Engine::RectTransform> body;
    Engine::Color defaultColor = Engine::Color::WHITE;
    Engine::Color colorPreSelected = Engine::Color::WHITE;
    Engine::Color colorSelected = Engine::Color::WHITE;
    Engine::Color colorTextIdle = Engine::Color::WHITE;
    Engine::Color colorTextSelected = Engine::Color::WHITE;
    bool _isInteractable = true;

    std::string Letter() const;
    void SetLetter(std::string letter);
    void Show(Look look);
    void DisableText();
    void EnableText();
    void HideTextImmediately();
    void ShowTextAnimated();
    void ScaleFromZeroToOne();
};

}
