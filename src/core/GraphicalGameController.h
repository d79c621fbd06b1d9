#pragma once

#include "core/BasicGameController.h"
#include "core/DesignBase.h"
#include "core/DesignLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quillet::Games {

// Base of the games whose look comes from a design component chosen per graphic design.
class GraphicalGameController : public BasicGameController {
public:
    // The base version, then the selected difficulty and the record's theme.
    void InitGame(std::shared_ptr<GameInfo> info) override;
    // The first difficulty of the record with this id; an unknown id keeps the previous one.
    void SetDifficulty(std::int32_t difficultyId);
    virtual void SetTheme(Theme theme) = 0;
    // The id of the record's selected graphic design; empty without one.
    std::string SelectedDesignId() const;

    // The design of the selected graphic design, instantiated under designsRoot from "Designs/<id>";
    // without a selection or template, the first T already under designsRoot (inactive ones included),
    // with a warning.
    template <class T>
    T* LoadGraphicDesign();

    // Fisher-Yates in place with rng.
    template <class T>
    void ShuffleList(std::vector<T>& list);

    Engine::Ref<Engine::RectTransform> designsRoot;
    Engine::RandomGenerator rng = Engine::RandomGenerator::FromClock();
    std::optional<GameDifficulty> currentDifficulty;
};

template <class T>
T* GraphicalGameController::LoadGraphicDesign() {
    static_assert(std::is_base_of_v<DesignBase, T>, "designs derive from DesignBase");
    DesignRequest request;
    request.designId = SelectedDesignId();
    request.holder = designsRoot.Get();
    return LoadDesign<T>(request);
}

template <class T>
void GraphicalGameController::ShuffleList(std::vector<T>& list) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
        const int k = rng.Range(0, n);
        --n;
        std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
}

}
