/*
 * Checks how a command, a back button and a view's own link reach a NavigationController. Each
 * test builds screens A and B and a controller that starts on A, triggers navigation from one of
 * these entry points, then reads the stack, the collected events or the bag a view last received.
 * The panels finish at once, so results are checked straight after the call without stepping
 * frames.
 */
#include "NavigationFixture.h"

#include "engine/ui/Button.h"
#include "navigation/controller/BackButton.h"
#include "navigation/controller/MissingReferenceError.h"
#include "navigation/controller/NavigationCommandMB.h"

using namespace NavigationTest;

using NavigationCommands = NavigationFixture;

TEST_F(NavigationCommands, CommandRunsItsConfiguredNavigationWithAFreshBag) {
    NavigationScreen* a = MakeScreen("A", PanelKind::Instant);
    NavigationScreen* b = MakeScreen("B", PanelKind::Instant);
    NavigationController* controller = MakeController(a);
    auto* command = Engine::GameObject::Create("Weiter")->AddComponent<NavigationCommandMB>();
    command->targetScreen = b;
    command->animate = false;
    command->navigationParameters = {{"Wort", "Bär"}, {"Silben", "1"}};

    // Two calls must give two bags, because a navigation stamps the bag it is given. Entries keep
    // the order they were listed in, and the text "1" is converted when it is read as an int.
    const auto first = command->GetNavigationParameters();
    EXPECT_NE(first, command->GetNavigationParameters());
    EXPECT_EQ(first->Keys(), std::vector<std::string>({"Wort", "Silben"}));
    EXPECT_EQ(first->GetValue<int>("Silben"), 1);

    // The controller exists but is not linked, so the command throws instead of finding one
    // itself, and names its game object in the message. A must still be current afterwards.
    try {
        command->NavigateTo();
        FAIL() << "a command without a controller must fail";
    } catch (const MissingReferenceError& e) {
        EXPECT_STREQ(e.what(), "NavigationController not linked and defined for NavigationCommandMB Weiter!");
    }
    EXPECT_EQ(controller->CurrentScreen(), a);

    command->navigationController = controller;
    command->NavigateTo();
    EXPECT_EQ(controller->CurrentScreen(), b);
    EXPECT_EQ(controller->CurrentStack().size(), 2u) << "a command pushes unless it sets a root";
    EXPECT_EQ(View(b).lastBag->GetValue<std::string>("Wort"), "Bär");
    EXPECT_FALSE(View(b).lastBag->Animated);

    // The stack is A, B here. As a root, A replaces both, so the size drops from 2 to 1.
    command->setAsRootScreen = true;
    command->targetScreen = a;
    controller->NavigateTo(*command);
    EXPECT_EQ(controller->CurrentStack().size(), 1u);
    EXPECT_EQ(controller->CurrentScreen(), a);

    NavigationScreen* dialog = MakeScreen("Dialog", PanelKind::Instant);
    command->targetScreen = dialog;
    controller->OpenDetached(*command);
    EXPECT_EQ(controller->LastOpenedDetachedScreen(), dialog);
    EXPECT_TRUE(PanelOpen(dialog));
    controller->CloseDetached(*command);
    EXPECT_FALSE(PanelOpen(dialog));
    EXPECT_EQ(controller->LastOpenedDetachedScreen(), nullptr);
}

TEST_F(NavigationCommands, BackButtonPassesThePressToTheCurrentScreen) {
    NavigationScreen* a = MakeScreen("A", PanelKind::Instant);
    NavigationScreen* b = MakeScreen("B", PanelKind::Instant);
    Engine::GameObject* buttonObject = Engine::GameObject::Create("Zurück");
    auto* button = buttonObject->AddComponent<Engine::Button>();
    auto* back = buttonObject->AddComponent<BackButton>();

    button->onClick.Invoke();
    EXPECT_TRUE(events.empty()) << "without any controller nothing happens";

    // The first press found no controller. Registering one in the container is what lets the
    // second press resolve it, as the test leaves the button's own field unset.
    NavigationController* controller = MakeController(a);
    controller->NavigateTo(*b, nullptr, false, false);
    Brambly::Library::IoC::Container::Instance().RegisterInstance(*controller);
    events.clear();
    button->onClick.Invoke();
    EXPECT_EQ(events, Events({"B back pressed", "B from", "B hide started", "B from complete", "A show started", "A to",
                              "A to complete"}))
        << "the view's back press goes back on the registered controller";
    EXPECT_EQ(back->navigationController.Get(), controller) << "the resolved controller is remembered";
    EXPECT_EQ(controller->CurrentScreen(), a);

    events.clear();
    // A is now the single screen in the stack: its view still hears the press, but the controller
    // has nothing to go back to.
    back->OnBackButtonClicked();
    EXPECT_EQ(events, Events({"A back pressed"}));
    EXPECT_EQ(controller->CurrentScreen(), a) << "the root alone cannot be left";
}

TEST_F(NavigationCommands, ViewGoesBackOnItsLinkedController) {
    NavigationScreen* a = MakeScreen("A", PanelKind::Instant);
    NavigationScreen* b = MakeScreen("B", PanelKind::Instant);
    NavigationController* controller = MakeController(a);
    controller->NavigateTo(*b, nullptr, false, false);
    // The link is set by hand, as this test registers no controller in the container.
    View(b).navigationController = controller;
    b->OnBackPressed();
    EXPECT_EQ(controller->CurrentScreen(), a);
    EXPECT_EQ(View(a).lastBag->NavigationDirection, NavigationDirection::Back);
    EXPECT_TRUE(View(a).lastBag->Animated) << "a fresh bag: back navigations stamp only the direction";
}
