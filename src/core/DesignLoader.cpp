/*
 * Makes the copy of a design asset for LoadDesign, which falls back to the scene's own design on
 * nullptr. An id such as "Farm" is looked up as "Designs/Farm".
 */
#include "core/DesignLoader.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Quillet::Games::detail {

namespace {

void Stretch(Engine::RectTransform& t) {
    // Anchors on the parent's opposite corners plus a zero size delta make the copy exactly as
    // large as its holder.
    t.SetAnchorMin({0.0f, 0.0f});
    t.SetAnchorMax({1.0f, 1.0f});
    t.SetSizeDelta({0.0f, 0.0f});
}

}

Engine::GameObject* InstantiateDesign(const DesignRequest& request) {
    const std::string path = std::string(DesignRequest::DESIGNS_FOLDER) + "/" + request.designId;
    // An empty id skips the lookup, because its path would name only the folder.
    const Engine::PrefabPtr prefab = request.designId.empty() ? nullptr : Engine::Assets::Main().Prefabs().Find(path);
    if (!prefab || !request.holder) {
        if (!request.missingMessage.empty())
            Engine::Log::Write(request.missingLevel, request.missingMessage);
        else if (request.designId.empty())
            Engine::Log::Write(request.missingLevel, "No design is selected; the scene's fallback design is used");
        else
            Engine::Log::Write(request.missingLevel, "The design \"" + request.designId +
                                                         "\" has no asset; the scene's fallback design is used");
        return nullptr;
    }
    Engine::GameObject* copy = prefab->Instantiate(&request.holder->gameObject());
    if (copy && request.replaceFallback) Stretch(copy->transform());
    return copy;
}

// Destroys at once, so pointers to the fallback are invalid after this call.
void RemoveFallback(Engine::GameObject& fallback) { Engine::Object::DestroyImmediate(&fallback); }

}
