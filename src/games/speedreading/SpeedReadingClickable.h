#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

#include <string>

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}

namespace Quillet::Games::SpeedReading {

class SpeedReadngController;

// One answer: a word on an animated container. The base either swims in across the screen (`_flyIn`) or
// pops up in its place; a tap tints it green or red and tells the game.
class SpeedReadingClickable : public Engine::Component {
public:
    static constexpr float FLY_TIME = 1.4f;
    static constexpr float POP_TIME = 0.6f;
    static constexpr float SHRINK_TIME = 0.4f;
    static constexpr float TINT_TIME = 0.2f;

    Engine::Ref<Engine::Text> _textContainer;
    Engine::Ref<Engine::RectTransform> _flyInObject;
    // The picture the word lies on; mirrored alone, so the word always reads the right way.
    Engine::Ref<Engine::RectTransform> _body;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::CanvasGroup> _group;
    bool _flipRandomly = false;
    bool _flyIn = false;
    float _flyInVerticalVariance = 300.0f;
    // The audio item played when the answer leaves.
    std::string _leaveSound = "whoosh";
    Engine::Color correct = Engine::Color::FromBytes(123, 209, 0);
    Engine::Color incorrect = Engine::Color::FromBytes(242, 1, 1);

    // Without a controller the answer takes no taps.
    void SetInfo(const std::string& word, bool isCorrectAnswer, SpeedReadngController* controller);
    bool IsCorrectAnswer() const { return _isCorrectAnswer; }
    // In place and tappable: the autoplayer waits for this.
    bool IsSettled() const { return _settled; }
    const std::string& Word() const { return _word; }
    // When the answers are reused, leaving keeps the object for the next task.
    void SetReused(bool reused) { _reused = reused; }

    virtual void Display();
    virtual void DestroyClickable();
    virtual void RemoveButton();
    void OnButtonClicked();

protected:
    void Awake() override;
    void SetButton(bool on);
    void Settle();
    void Leave();
    void TintAll(Engine::Color colour, float time);
    float CanvasWidth() const;
    Engine::Vec2 Offscreen(bool right) const;

    SpeedReadngController* Controller() const;
    bool _isFlipped = false;
    bool _settled = false;
    bool _reused = false;
    bool _isCorrectAnswer = false;
    std::string _word;

private:
    Engine::Ref<SpeedReadngController> _controller;
};

}
