#pragma once

// Marker bases of the app's menu screen views. Each screen view derives from its marker as well as from its
// view base; the navigation service finds a screen, and tells its navigation state, through them.
namespace Quillet::Services {

class IGameSelectionNavView {
public:
    virtual ~IGameSelectionNavView() = default;
};

class IGameNavView {
public:
    virtual ~IGameNavView() = default;
};

class IGradeSelectionNavView {
public:
    virtual ~IGradeSelectionNavView() = default;
};

class IHighscoreOverviewNavView {
public:
    virtual ~IHighscoreOverviewNavView() = default;
};

class IHighscoreGameNavView {
public:
    virtual ~IHighscoreGameNavView() = default;
};

class IPuzzleOverviewNavView {
public:
    virtual ~IPuzzleOverviewNavView() = default;
};

class IPuzzleNavView {
public:
    virtual ~IPuzzleNavView() = default;
};

class IAboutNavView {
public:
    virtual ~IAboutNavView() = default;
};

}
