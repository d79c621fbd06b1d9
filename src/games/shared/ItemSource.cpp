/*
 * Looks up an audio item and copies its settings into a new source. The lookup comes first, so a
 * failed one returns null and leaves the object without an extra component.
 */
#include "games/shared/ItemSource.h"

#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace Quillet::Games::Shared {

Engine::AudioSource* AddItemSource(Engine::GameObject& object, const std::string& id, bool loop) {
    Engine::AudioManager* audio = Engine::AudioManager::Main();
    const Engine::AudioItem* item = audio && !id.empty() ? audio->FindItem(id) : nullptr;
    if (!item) return nullptr;
    auto* source = object.AddComponent<Engine::AudioSource>();
    source->clip = item->clip;
    source->category = item->category;
    source->volume = item->volume;
    source->loop = loop;
    return source;
}

}
