#pragma once

#include "engine/core/Event.h"
#include "navigation/NavigationDirection.h"

namespace Brambly::Library::Navigation {

// A UI subtree that shows and hides, animated or not, and reports when either starts and completes.
class IPanel {
public:
    virtual ~IPanel() = default;

    virtual Engine::Event<>& ShowStarted() = 0;
    virtual Engine::Event<>& ShowCompleted() = 0;
    virtual Engine::Event<>& HideStarted() = 0;
    virtual Engine::Event<>& HideCompleted() = 0;
    virtual void Show(bool animate, NavigationDirection direction) = 0;
    virtual void Hide(bool animate, NavigationDirection direction) = 0;
    virtual bool IsOpen() const = 0;
};

}
