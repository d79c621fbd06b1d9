/*
 * These tests fix the contract of the navigation parameter bag and of the events that carry it. A
 * bag starts with its navigation defaults, whether it is built empty or parsed from query text,
 * and keeps entries that are converted only when a typed read asks for them. Engine objects are
 * matched by their run-time class, other shared objects by their stored type. The events pass one
 * shared bag to their listeners in the order of registration.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "navigation/CustomParameterEvent.h"
#include "navigation/NavigationParameters.h"
#include "navigation/ParameterEvent.h"
#include "navigation/ParameterKeys.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Brambly::Library::Navigation;

TEST(NavigationParameters, StartsWithTheNavigationDefaultsAlsoWhenParsed) {
    for (const NavigationParameters& bag : {NavigationParameters(), NavigationParameters("?HIDE_BUTTONS=true")}) {
        EXPECT_EQ(bag.NavigationDirection, NavigationDirection::Forward);
        EXPECT_TRUE(bag.Animated);
        EXPECT_TRUE(bag.NewScreenIsRootScreen);
        EXPECT_FALSE(bag.LastScreen);
        EXPECT_FALSE(bag.NewScreen);
    }
    EXPECT_TRUE(NavigationParameters("?HIDE_BUTTONS=true").GetValue<bool>(ParameterKeys::HIDE_BUTTONS));
}

TEST(NavigationParameters, OverrideDefaultReplacesOnlyMissingOrNullValues) {
    NavigationParameters bag;
    bag.Add("PUZZLE_ID", 3);
    bag.Add("nothing", nullptr);
    // The stored 3 wins over the override 9; the override steps in only for the absent key and for
    // the null entry.
    EXPECT_EQ(bag.GetValue<int>("PUZZLE_ID", 9), 3);
    EXPECT_EQ(bag.GetValue<int>("missing", 9), 9);
    EXPECT_EQ(bag.GetValue<int>("nothing", 9), 9);
    // Without an override a null entry reads as the default value of the requested type, here 0.
    EXPECT_EQ(bag.GetValue<int>("nothing"), 0);
}

namespace {

struct Record {
    std::string id;
};

}

TEST(NavigationParameters, SharedRecordsComeBackAsTheSameObject) {
    auto info = std::make_shared<Record>(Record{"Game_Memory"});
    NavigationParameters bag;
    bag.Add("gameinfo", info);
    EXPECT_EQ(bag.GetValue<std::shared_ptr<Record>>("gameinfo"), info);
    // The key differs only in case and counts as missing, so the read gives an empty pointer and
    // does not throw.
    EXPECT_EQ(bag.GetValue<std::shared_ptr<Record>>("GameInfo"), nullptr);
    // A record has no text form, so the key is written with nothing after the equals sign.
    EXPECT_EQ(bag.ToString(), "?gameinfo=");
}

namespace {

class Screen : public Engine::Component {};
class SpecialScreen : public Screen {};

}

TEST(NavigationParameters, EngineObjectsAreTakenByWhatTheyAreAndReadEmptyOnceDestroyed) {
    Engine::Application app{Engine::ApplicationOptions::Headless()};
    auto* special = Engine::GameObject::Create("Screen")->AddComponent<SpecialScreen>();
    NavigationParameters bag;
    // Stored through a reference to the base class; the reads below still succeed for the derived
    // classes because the object itself is asked for its type.
    bag.Add("NavigationScreen", Engine::Ref<Engine::Component>(special));
    EXPECT_EQ(bag.GetValue<Engine::Ref<Screen>>("NavigationScreen").Get(), special);
    EXPECT_EQ(bag.GetValue<SpecialScreen*>("NavigationScreen"), special);
    EXPECT_THROW(bag.GetValue<Engine::RectTransform*>("NavigationScreen"), ParameterConversionError);

    const SpecialScreen* readOnly = special;
    bag.Add("Special", special);
    bag.Add("ReadOnly", readOnly);
    EXPECT_EQ(bag.GetValue<Screen*>("Special"), special);
    EXPECT_EQ(bag.GetValue<Engine::Ref<Engine::Component>>("Special").Get(), special);
    EXPECT_EQ(bag.GetValue<const Engine::Object*>("ReadOnly"), special);
    EXPECT_THROW(bag.GetValue<Engine::RectTransform*>("Special"), ParameterConversionError);

    // The bag keeps its entry after the destruction, but the reference read from it is empty and
    // does not dangle.
    Engine::Object::DestroyImmediate(&special->gameObject());
    EXPECT_FALSE(bag.GetValue<Engine::Ref<Screen>>("NavigationScreen"));
}

namespace {

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnNavigated(std::shared_ptr<NavigationParameters> bag) { log->push_back(name + ":" + bag->ToString()); }
};

}

TEST(ParameterEvent, CallsListenersInOrderOnceEachAndIgnoresUnknownRemovals) {
    std::vector<std::string> log;
    Listener first{&log, "first"};
    Listener second{&log, "second"};
    ParameterEvent event;
    // Removing a listener that was never added must have no effect and must not disturb the
    // additions that follow.
    event.Remove(&first, &Listener::OnNavigated);
    event.Add(&first, &Listener::OnNavigated);
    event.Add(&second, &Listener::OnNavigated);
    // The same object and method are already registered, so this adds no second call and the first
    // listener keeps its place in front.
    event.Add(&first, &Listener::OnNavigated);
    auto bag = std::make_shared<NavigationParameters>("a=1");
    event.Invoke(bag);
    EXPECT_EQ(log, (std::vector<std::string>{"first:?a=1", "second:?a=1"}));

    event.Remove(&first, &Listener::OnNavigated);
    event.Invoke(bag);
    EXPECT_EQ(log.back(), "second:?a=1");
    // Two calls from the first invoke plus one from the second make three entries.
    EXPECT_EQ(log.size(), 3u);

    CustomParameterEvent custom;
    int calls = 0;
    // A lambda cannot be named again for removal, so the returned token identifies it; the two
    // parsed pairs raise the counter from 0 to 2.
    auto token = custom.Add([&](std::shared_ptr<CustomParameters> p) { calls += static_cast<int>(p->Count()); });
    custom.Invoke(std::make_shared<CustomParameters>("x=1&y=2"));
    EXPECT_EQ(calls, 2);
    custom.Remove(token);
}
