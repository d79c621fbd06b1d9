#pragma once

#include "engine/core/Vec2.h"

#include <string>

namespace Engine {
class Button;
class GameObject;
class Text;
}

namespace Quillet::Puzzle {

// A big rounded button with a label, centred at `position` in its parent.
Engine::Button* LabelButton(Engine::GameObject& parent, const char* name, const std::string& label,
                            Engine::Vec2 position, Engine::Vec2 size = {560.0f, 130.0f});
// A bold dark label filling `size` around `position`.
Engine::Text* Label(Engine::GameObject& parent, const char* name, const std::string& text, Engine::Vec2 position,
                    Engine::Vec2 size, int fontSize);
// A picture filling its parent behind everything: the grade's menu background.
void ThemeBackground(Engine::GameObject& parent, const std::string& themeName);

}
