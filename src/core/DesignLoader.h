#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/LogLevel.h"
#include "engine/core/RectTransform.h"

#include <string>
#include <string_view>

namespace Quillet::Games {

// Where a game's design comes from: the design asset "Designs/<id>", placed under `holder`; when there is
// none, the design the scene already carries under `holder` (the fallback, inactive ones included).
struct DesignRequest {
    static constexpr const char* DESIGNS_FOLDER = "Designs";

    std::string designId;
    Engine::RectTransform* holder = nullptr;
    // Logged when the fallback has to serve; empty gives a warning naming the design.
    std::string missingMessage;
    Engine::LogLevel missingLevel = Engine::LogLevel::Warning;
    // The copy fills the holder and the fallback design is removed once a copy serves, for games whose
    // fallback would otherwise show through.
    bool replaceFallback = false;
};

namespace detail {
// The copy of the design asset under the holder, or nullptr (logged) when there is none.
Engine::GameObject* InstantiateDesign(const DesignRequest& request);
void RemoveFallback(Engine::GameObject& fallback);
}

// The design component T of the requested design, else the scene's fallback T; nullptr when neither
// exists.
template <class T>
T* LoadDesign(const DesignRequest& request) {
    T* fallback = request.holder ? request.holder->gameObject().template GetComponentInChildren<T>(true) : nullptr;
    Engine::GameObject* copy = detail::InstantiateDesign(request);
    T* design = copy ? copy->template GetComponentInChildren<T>(true) : nullptr;
    if (!design) return fallback;
    if (request.replaceFallback && fallback && fallback != design) detail::RemoveFallback(fallback->gameObject());
    return design;
}

}
