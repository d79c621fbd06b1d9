#pragma once

namespace Brambly::Library::Navigation {

class NGNPanel;

// An action bound to a moment of a show or hide.
class INGNTransitionExtension {
public:
    virtual ~INGNTransitionExtension() = default;

    virtual void Act(NGNPanel& panel) = 0;
};

}
