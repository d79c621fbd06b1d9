#pragma once

#include <cstdint>

namespace Engine {
class GameObject;
}

namespace Quillet::UI {

// Writes a point change into the floater's text: "+2" in the gain colour, "-1" in the loss colour.
void SetChangeText(Engine::GameObject& floater, std::int32_t change);

// Half a second in, takes a point floater's opacity to `alpha` over half a second on real time, then
// destroys it. Without a canvas group on the floater it is destroyed at that moment.
void FadeOutAndDestroy(Engine::GameObject& floater, float alpha);

}
