#pragma once

namespace Engine {
class GameObject;
}

namespace Quillet::UI {

// Half a second in, takes a point floater's opacity to `alpha` over half a second on real time, then
// destroys it. Without a canvas group on the floater it is destroyed at that moment.
void FadeOutAndDestroy(Engine::GameObject& floater, float alpha);

}
