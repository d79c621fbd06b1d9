#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fwd.h"

#include <string>

namespace Engine {

class Image;

// Keeps a background picture's aspect ratio on any screen: it covers its parent and the overflow is cut
// at the edges, so a 16:9 picture on a 4:3 or 19.5:9 screen loses a strip instead of stretching. The
// picture is the object's Image sprite or RawImage texture.
class CoverBackground : public Component {
protected:
    void LateUpdate() override;
};

// A "Background" layer filling `parent`: an Image that covers the screen and lets touches through to what
// lies above it. It shows the sprite at `picturePath` when there is one, else `colour` (seen until a design
// gives it its picture).
Image* CreateCoverBackground(GameObject& parent, Color colour, const std::string& picturePath = "");

}
