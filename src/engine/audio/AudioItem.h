#pragma once

#include <string>

namespace Engine {

// One entry of the audio configuration: what an item id plays, how loud, and which category stops it.
struct AudioItem {
    std::string id;
    std::string clip;
    std::string category;
    float volume = 1;
};

}
