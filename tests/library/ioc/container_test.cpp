/*
 * Exercises a process-wide instance registry, the component that fills it from lists, and the
 * find-or-create singleton base, on a headless engine. Components are attached to engine objects,
 * handed to the registry by reference and looked up by type, and several null results are checked
 * together with their warning. What the registry holds outlives a single test, so the fixture
 * resets it afterwards. The singleton tests depend on the order of quitting and destroying:
 * destroying an instance alone lets another be found, while destroying it after the application
 * quit makes the next request return null.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/TypeName.h"
#include "library/ioc/Container.h"
#include "library/ioc/Controller.h"
#include "library/ioc/Singleton.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Brambly::Library::IoC::Container;
using Brambly::Library::IoC::Controller;
using Brambly::Library::IoC::Singleton;

namespace {

class IOpenable {
public:
    virtual ~IOpenable() = default;
    virtual void Open() = 0;
};

class Service : public Engine::Component {};
class OtherService : public Engine::Component {};
class Screen : public Engine::Component {};
class OpenableView : public Engine::Component, public IOpenable {
public:
    void Open() override {}
};

// gtest calls TearDown before it destroys the fixture's members, so app and log still exist during
// the Reset. The members are rebuilt for every test, but the container behind
// Container::Instance() is shared and would carry entries over.
class RegistryTest : public ::testing::Test {
protected:
    void TearDown() override { Container::Reset(); }

    Engine::Application app{Engine::ApplicationOptions::Headless()};
    Engine::LogCapture log;
};

constexpr const char* MISSING = "but no instance has been registered.";

}

TEST_F(RegistryTest, FirstRegistrationWinsAndUnknownTypesAreReported) {
    auto* first = Engine::GameObject::Create("A")->AddComponent<Service>();
    auto* second = Engine::GameObject::Create("B")->AddComponent<Service>();
    Container& container = Container::Instance();
    container.RegisterInstance(*first);
    // A second instance of a type that is already registered is dropped silently: Resolve still
    // gives the component of A, and no warning is logged.
    container.RegisterInstance(*second);
    EXPECT_EQ(container.Resolve<Service>(), first);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);

    EXPECT_EQ(container.Resolve<OtherService>(), nullptr);
    EXPECT_TRUE(log.Contains(
        "Requested instance of type " + Engine::TypeName<OtherService>() + ", but no instance has been registered.",
        Engine::LogLevel::Warning));

    Container::Reset();
    // The request for OtherService left a message with the same ending in the log, so without this
    // Clear the MISSING check below would pass even if Resolve stayed silent.
    log.Clear();
    EXPECT_EQ(Container::Instance().Resolve<Service>(), nullptr);
    EXPECT_TRUE(log.Contains(MISSING, Engine::LogLevel::Warning));
}

TEST_F(RegistryTest, EntryOfADestroyedObjectGivesWayToANewRegistration) {
    auto* first = Engine::GameObject::Create("A")->AddComponent<Service>();
    Container::Instance().RegisterInstance(*first);
    Engine::Object::DestroyImmediate(&first->gameObject());
    // Nothing has unregistered the component by hand. Its entry must read as null and must not
    // block B, although a live first registration would win.
    EXPECT_EQ(Container::Instance().Resolve<Service>(), nullptr);
    auto* second = Engine::GameObject::Create("B")->AddComponent<Service>();
    Container::Instance().RegisterInstance(*second);
    EXPECT_EQ(Container::Instance().Resolve<Service>(), second);
}

TEST_F(RegistryTest, ScreensAreFoundByTheirViewTypeOrAnInterfaceOfTheView) {
    Engine::GameObject* object = Engine::GameObject::Create("Dialog");
    auto* screen = object->AddComponent<Screen>();
    auto* view = object->AddComponent<OpenableView>();
    Container::Instance().RegisterInstanceForNavigation(*view, *screen);
    EXPECT_EQ(Container::Instance().ResolveNavigationScreen<OpenableView>(), screen);
    // The view was registered once, as OpenableView, yet it is found through its interface too.
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((Container::Instance().ResolveNavigationScreen<IOpenable, Screen>()), screen);
    EXPECT_EQ(Container::Instance().ResolveNavigationScreen<Service>(), nullptr);
    EXPECT_TRUE(log.Contains(MISSING, Engine::LogLevel::Warning));
}

TEST_F(RegistryTest, ControllerRegistersItsListsAndEmptiesTheRegistryWhenDestroyed) {
    auto* service = Engine::GameObject::Create("Service")->AddComponent<Service>();
    Engine::GameObject* dialog = Engine::GameObject::Create("Dialog");
    auto* screen = dialog->AddComponent<Screen>();
    auto* view = dialog->AddComponent<OpenableView>();

    Engine::GameObject* wiring = Engine::GameObject::Create("Wiring");
    // The object sleeps while the lists are filled, because registration happens when it is
    // activated.
    wiring->SetActive(false);
    auto* controller = wiring->AddComponent<Controller<Screen>>();
    // The null entry has to be passed over: service before it and the view in the other list must
    // still be registered.
    controller->componentsToRegister = {service, nullptr};
    controller->navigationViews = {view};
    wiring->SetActive(true);
    EXPECT_EQ(Container::Instance().Resolve<Service>(), service);
    EXPECT_EQ(Container::Instance().ResolveNavigationScreen<OpenableView>(), screen);

    Engine::Object::DestroyImmediate(wiring);
    log.Clear();
    // service itself is still alive, so a null result shows that destroying the controller emptied
    // the registry.
    EXPECT_EQ(Container::Instance().Resolve<Service>(), nullptr);
    EXPECT_TRUE(log.Contains(MISSING));
}

TEST_F(RegistryTest, ControllerRefusesAViewWithoutScreen) {
    auto* lonelyView = Engine::GameObject::Create("Lonely")->AddComponent<OpenableView>();
    // RegisterAll is called by hand, so its exception reaches EXPECT_THROW directly. The refusal
    // comes from the view's object carrying no Screen.
    auto* controller = Engine::GameObject::Create("Wiring")->AddComponent<Controller<Screen>>();
    controller->navigationViews = {lonelyView};
    EXPECT_THROW(controller->RegisterAll(), std::logic_error);
}

namespace {

class Jukebox : public Singleton<Jukebox> {};

}

TEST_F(RegistryTest, SingletonFindsOrMakesTheOneInstance) {
    Jukebox* made = Jukebox::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "(singleton) " + Engine::TypeName<Jukebox>());
    EXPECT_EQ(Jukebox::Instance(), made);

    Engine::Object::DestroyImmediate(&made->gameObject());
    // The first instance was destroyed while the application still ran, so the next Instance call
    // searches again and takes this one instead of creating another.
    Jukebox* placed = Engine::GameObject::Create("Placed")->AddComponent<Jukebox>();
    log.Clear();
    EXPECT_EQ(Jukebox::Instance(), placed) << "destroyed without quitting: found again";
    EXPECT_TRUE(log.Contains("[Singleton] Using instance already created: Placed"));

    Engine::Object::DestroyImmediate(&placed->gameObject());
    Engine::GameObject::Create("One")->AddComponent<Jukebox>();
    Engine::GameObject::Create("Two")->AddComponent<Jukebox>();
    log.Clear();
    // With two live instances the call still returns a non-null pointer and logs an error. Which
    // of the two it picks is left open.
    EXPECT_NE(Jukebox::Instance(), nullptr);
    EXPECT_TRUE(
        log.Contains("[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                     "Reopening the scene might fix it.",
                     Engine::LogLevel::Error));
}

namespace {

// A type of its own for this test, so nothing left behind for Jukebox can affect it.
class Radio : public Singleton<Radio> {};

}

TEST_F(RegistryTest, SingletonIsNotMadeAgainOnceTheApplicationQuits) {
    Radio* radio = Radio::Instance();
    ASSERT_NE(radio, nullptr);
    app.Quit();
    Engine::Object::DestroyImmediate(&radio->gameObject());
    log.Clear();
    EXPECT_EQ(Radio::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("[Singleton] Instance '" + Engine::TypeName<Radio>() +
                                 "' already destroyed on application quit. Won't create again - returning null.",
                             Engine::LogLevel::Warning));
}

namespace {

class Lantern : public Singleton<Lantern> {};

}

// The refusal belongs to the application that quit: the next one (an e2e run, a repeated test) makes it again.
TEST(SingletonTest, ANewApplicationMakesTheInstanceAgain) {
    Engine::LogCapture log;
    {
        // The inner block ends this application before the next one is constructed, so the two
        // never overlap. The log capture is declared outside and spans both.
        Engine::Application quitting{Engine::ApplicationOptions::Headless()};
        Lantern* first = Lantern::Instance();
        ASSERT_NE(first, nullptr);
        quitting.Quit();
        Engine::Object::DestroyImmediate(&first->gameObject());
        EXPECT_EQ(Lantern::Instance(), nullptr);
    }
    Engine::Application next{Engine::ApplicationOptions::Headless()};
    Lantern* second = Lantern::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsAlive());
}
