#pragma once

namespace Brambly::Library::Navigation {

// A view that reacts to the back button while its screen is current.
class IBackButtonAware {
public:
    virtual ~IBackButtonAware() = default;

    virtual void OnBackPressed() = 0;
};

}
