#pragma once

#include <cstdint>

namespace Brambly::Library::Navigation {

enum class ExtensionType : std::int32_t {
    None = 0,
    DisableAfterHide = 1,
    SetSiblingIndex = 2,
};

enum class ExtensionTrigger : std::int32_t {
    BeforeShow = 0,
    AfterShow = 1,
    BeforeHide = 2,
    AfterHide = 3,
};

// One configured extension action of a transition and the moment it runs at.
struct ExtensionParameters {
    ExtensionType type = ExtensionType::None;
    ExtensionTrigger trigger = ExtensionTrigger::AfterHide;
    std::int32_t index = 0;
};

}
