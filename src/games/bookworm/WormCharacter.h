#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routines/RoutineHandle.h"

#include <vector>

namespace Brambly::Animation {
class CustomSpriteAnimation;
}

namespace Quillet::Games::Bookworm {

class FollowPath;

// Shows the one of the head's four graphics that looks where the worm crawls.
class BookWormHeadDirectionChooser : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> _headMoveLeft;
    Engine::Ref<Engine::GameObject> _headMoveRight;
    Engine::Ref<Engine::GameObject> _headMoveDown;
    Engine::Ref<Engine::GameObject> _headMoveUp;
    // The head's own rotation in degrees; the head graphic itself stays upright, so a face never turns over.
    float angle = 0.0f;

protected:
    void Update() override;
};

// The head's life: it blinks every 2 to 8 seconds and now and then opens and closes its mouth.
class WormHeadSpriteAnims : public Engine::Component {
public:
    static constexpr float BLINK_TIME = 0.2f;

    std::vector<Engine::Ref<Engine::GameObject>> eyeClosedGOs;
    Engine::Ref<Brambly::Animation::CustomSpriteAnimation> spriteAnim;

    int blinks() const { return _blinks; }

protected:
    void Start() override;

private:
    Engine::Routine Blink();
    Engine::Routine Mouth();
    Engine::Routine PlayMouth(bool closing);
    void ShowEyesClosed(bool closed);

    int _blinks = 0;
    bool _mouthDone = false;
};

// The tail flicks every 4 to 10 seconds.
class WormTailSpriteAnims : public Engine::Component {
public:
    Engine::Ref<Brambly::Animation::CustomSpriteAnimation> spriteAnim;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine Flick();
};

}
