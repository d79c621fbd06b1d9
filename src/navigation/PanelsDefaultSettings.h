#pragma once

#include "engine/assets/JsonRecord.h"

namespace Brambly::Library::Navigation {

// The packed settings asset that holds the default animation duration of every panel.
struct PanelsDefaultSettings {
    static constexpr const char* ASSET_PATH = "Settings/PanelsDefaultSettings";

    float TweenTimeDefault = 0.4f;
};

ENGINE_JSON_RECORD(PanelsDefaultSettings, TweenTimeDefault)

}
