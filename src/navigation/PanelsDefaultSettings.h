#pragma once

namespace Brambly::Library::Navigation {

// The packed settings asset that holds the default animation duration of every panel; Panel.cpp reads it.
struct PanelsDefaultSettings {
    static constexpr const char* ASSET_PATH = "Settings/PanelsDefaultSettings";

    float TweenTimeDefault = 0.4f;
};

}
