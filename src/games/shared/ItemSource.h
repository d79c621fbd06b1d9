#pragma once

#include <string>

namespace Engine {
class AudioSource;
class GameObject;
}

namespace Quillet::Games::Shared {

// An audio source on `object` that plays the item `id` as the audio list sets it up (clip, category,
// volume); none when the id is empty, the list lacks it or no audio manager runs.
Engine::AudioSource* AddItemSource(Engine::GameObject& object, const std::string& id, bool loop);

}
