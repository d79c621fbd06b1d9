/*
 * Checks how an Event identifies, calls and drops its handlers, above all when they change the
 * event while it is dispatching. Most tests write each call into a journal and compare the whole
 * list, so a missing, doubled or misordered call shows up. Handlers are known by object and
 * method, by a key address or by a token. The later tests bind them to engine objects and check
 * that a destroyed target is neither called nor mistaken for a new one at its address.
 */
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/core/Event.h"

using namespace Engine;

namespace {

struct Listener {
    // Not owned; the journal has to outlive the calls to the listener.
    std::vector<std::string>* journal = nullptr;
    std::string tag;
    void OnEvent(int v) { journal->push_back(tag + ":" + std::to_string(v)); }
    void OnOther(int v) { journal->push_back(tag + " other:" + std::to_string(v)); }
};

TEST(Event, MethodIdentityMakesRemoveThenAddLeaveOne) {
    std::vector<std::string> journal;
    Listener a{&journal, "a"};
    Event<int> ev;
    ev.Add(&a, &Listener::OnEvent);
    // Adding the same object and method again is ignored, so the single Remove below takes the
    // handler out completely. Were it stored twice, "a:1" would appear twice.
    ev.Add(&a, &Listener::OnEvent);
    ev.Remove(&a, &Listener::OnEvent);
    ev.Add(&a, &Listener::OnEvent);
    ev.Add(&a, &Listener::OnOther);  // another method of the same object is another handler
    ev.Invoke(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "a other:1"}));
    EXPECT_TRUE(ev.Contains(&a, &Listener::OnEvent));
    ev.Remove(&a, &Listener::OnOther);
    EXPECT_EQ(ev.HandlerCount(), 1u);

    Listener b{&journal, "b"};
    ev.Add(&b, &Listener::OnEvent);
    ev.Add(&a, &Listener::OnOther);
    // A lambda keyed by the listener's address. RemoveAllOf has to take this one and both methods
    // of a, leaving just b.
    ev.Add(&a, [](int) {});
    ev.RemoveAllOf(&a);
    EXPECT_EQ(ev.HandlerCount(), 1u);
    EXPECT_TRUE(ev.Contains(&b, &Listener::OnEvent));
}

TEST(Event, HandlerRemovedDuringDispatchIsNotCalled) {
    std::vector<std::string> journal;
    Listener b{&journal, "b"}, c{&journal, "c"}, d{&journal, "d"};
    Event<int> ev;
    // The first handler removes two later ones in the same pass; only the right ones go.
    ev.Add(&journal, [&](int) {
        journal.push_back("first");
        // b is the very next handler and d the last, with c between them. c must be neither
        // skipped nor called twice when its neighbours go.
        ev.Remove(&b, &Listener::OnEvent);
        ev.Remove(&d, &Listener::OnEvent);
    });
    ev.Add(&b, &Listener::OnEvent);
    ev.Add(&c, &Listener::OnEvent);
    ev.Add(&d, &Listener::OnEvent);
    ev.Invoke(7);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "c:7"}));
    journal.clear();
    ev.Invoke(8);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "c:8"}));
}

TEST(Event, HandlersAddedDuringDispatchRunFromTheNextInvoke) {
    std::vector<std::string> journal;
    Listener late{&journal, "late"};
    Event<int> ev;
    ev.Add(&journal, [&](int) {
        journal.push_back("adder");
        // On the second Invoke this Add repeats a registration and is ignored, so late runs once
        // and not twice.
        ev.Add(&late, &Listener::OnEvent);
    });
    ev.Invoke(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"adder"}));
    ev.Invoke(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"adder", "adder", "late:2"}));
}

TEST(Event, RemoveThenAddDuringDispatchWaitsForTheNextInvoke) {
    std::vector<std::string> journal;
    Listener x{&journal, "x"};
    Event<int> ev;
    bool resubscribed = false;
    ev.Add(&journal, [&](int) {
        // exchange returns the old value, so only the first dispatch goes on to remove and re-add
        // x. Doing that in every dispatch would put x off each time and it would never run.
        if (std::exchange(resubscribed, true)) return;
        ev.Remove(&x, &Listener::OnEvent);
        ev.Add(&x, &Listener::OnEvent);
    });
    ev.Add(&x, &Listener::OnEvent);
    ev.Invoke(1);
    EXPECT_TRUE(journal.empty());
    ev.Invoke(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"x:2"}));
    EXPECT_EQ(ev.HandlerCount(), 2u);
}

TEST(Event, ClearRemovesEveryHandlerAlsoDuringDispatch) {
    Event<> ev;
    int calls = 0;
    int keys[3];
    // The three array elements only serve as distinct addresses to key the handlers by.
    for (int& k : keys) ev.Add(&k, [&] { ++calls; });
    ev.Clear();
    ev.Invoke();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(ev.empty());

    ev.Add(&keys[0], [&] {
        ++calls;
        // Clearing also cuts off the pass that is running: calls stays at 1, where the second
        // handler would have made it 11.
        ev.Clear();
    });
    ev.Add(&keys[1], [&] { calls += 10; });
    ev.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST(Event, OneShotHandlersAreRemovedBeforeTheyRun) {
    Event<> ev;
    int calls = 0;
    ev.AddOnce([&] {
        ++calls;
        // The handler is already gone when it runs, so this inner dispatch finds nothing to call.
        // Removing it only afterwards would recurse without end.
        ev.Invoke();  // re-entrant invoke must not call it again
    });
    ev.Invoke();
    ev.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ev.empty());
}

TEST(Event, TokensAndScopedConnections) {
    Event<const std::string&> ev;
    std::vector<std::string> seen;
    // A lambda without a key has no identity to compare, so the returned token is the way to
    // remove it.
    EventToken token = ev.Add([&](const std::string& s) { seen.push_back("token " + s); });
    {
        // The connection removes its handler at the end of the block, so "Ö" reaches the token
        // handler alone.
        ScopedConnection scoped = ev.AddScoped([&](const std::string& s) { seen.push_back("scoped " + s); });
        ev.Invoke("Ä");
    }
    ev.Invoke("Ö");
    ev.Remove(token);
    ev.Invoke("Ü");
    EXPECT_EQ(seen, (std::vector<std::string>{"token Ä", "scoped Ä", "token Ö"}));

    // A scoped connection that outlives its event disconnects harmlessly.
    auto shortLived = std::make_unique<Event<const std::string&>>();
    ScopedConnection dangling = shortLived->AddScoped([](const std::string&) {});
    EXPECT_TRUE(dangling.connected());
    shortLived.reset();
    EXPECT_FALSE(dangling.connected());
    dangling.Disconnect();
}

TEST(Event, KeyedLambdasHaveTheIdentityOfTheirKey) {
    Event<> ev;
    int calls = 0;
    int key = 0;
    ev.Add(&key, [&] { ++calls; });
    ev.Add(&key, [&] { calls += 100; });  // same key: ignored
    ev.Invoke();
    // The key alone is enough to remove the handler; the lambda is not needed again.
    ev.Remove(&key);
    ev.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST(Event, HandlerMayDestroyTheEventItIsCalledFrom) {
    auto ev = std::make_unique<Event<>>();
    int after = 0;
    // Both keys are addresses of locals, not of engine objects, so destroying the event does not
    // make the second handler count as dead.
    ev->Add(&after, [&] { ev.reset(); });
    ev->Add(&ev, [&] { ++after; });  // snapshot keeps running safely; the event is gone
    ev->Invoke();
    EXPECT_EQ(ev, nullptr);
    EXPECT_EQ(after, 1);
}

class Target : public Component {
public:
    int calls = 0;
    void OnEvent() { ++calls; }
};

class EventObjectsTest : public EngineTest::CoreTest {};

class Button : public Component {
public:
    // The event is a member, so it dies together with the component while its own Invoke is still
    // running.
    Event<> clicked;
};

TEST_F(EventObjectsTest, HandlerMayDestroyTheObjectThatOwnsTheEvent) {
    Button* button = GameObject::Create("Knopf")->AddComponent<Button>();
    int later = 0;
    // Bound to the button itself. The other handler is keyed by a local int, whose validity does
    // not depend on the button.
    button->clicked.Add(button, [&] { Object::DestroyImmediate(&button->gameObject()); });
    button->clicked.Add(&later, [&] { ++later; });
    button->clicked.Invoke();
    EXPECT_EQ(later, 1) << "handlers not bound to the dead object still run";
    EXPECT_EQ(GameObject::Find("Knopf"), nullptr);
}

TEST_F(EventObjectsTest, DestroyedObjectTargetsAreSkippedAndDropped) {
    Event<> ev;
    GameObject* go = GameObject::Create("a");
    Target* alive = GameObject::Create("b")->AddComponent<Target>();
    Target* doomed = go->AddComponent<Target>();
    int lambdaCalls = 0;
    ev.Add(doomed, &Target::OnEvent);
    // A lambda keyed by an engine object shares that object's life just as a method handler does.
    ev.Add(doomed, [&] { ++lambdaCalls; });
    ev.Add(alive, &Target::OnEvent);
    // The first handler destroys the object of the next ones mid-dispatch.
    Event<> trigger;
    trigger.Add(alive, [&] {
        Object::DestroyImmediate(go);
        // ev is invoked only after go has been destroyed, so both handlers of doomed are skipped.
        // They are also dropped, which leaves the one for alive.
        ev.Invoke();
    });
    trigger.Invoke();
    EXPECT_EQ(lambdaCalls, 0);
    EXPECT_EQ(alive->calls, 1);
    EXPECT_EQ(ev.HandlerCount(), 1u);
}

// A plain Object whose storage the test controls, so a new one can take the address of a destroyed one,
// as a freed component's memory is handed to the next one.
class Pinger : public Object {
public:
    int calls = 0;
    void OnPing() { ++calls; }
};

TEST(Event, NewTargetAtTheAddressOfADestroyedOneIsRegistered) {
    Event<> ev;
    int lambdaCalls = 0;
    alignas(Pinger) unsigned char storage[sizeof(Pinger)];
    Pinger* old = new (storage) Pinger;
    ev.Add(old, &Pinger::OnPing);
    ev.Add(old, [&] { ++lambdaCalls; });
    // This ends the object for the engine; the explicit destructor call then ends its C++
    // lifetime, and the local storage is free for the next one.
    Object::DestroyImmediate(old);
    old->~Pinger();

    Pinger* next = new (storage) Pinger;
    // The address is the same but the target is new. If the address alone decided, the two Add
    // calls below would be ignored as duplicates and next would never be called.
    EXPECT_FALSE(ev.Contains(next, &Pinger::OnPing));
    EXPECT_FALSE(ev.Contains(next));
    ev.Add(next, &Pinger::OnPing);
    ev.Add(next, [&] { ++lambdaCalls; });
    ev.Invoke();
    EXPECT_EQ(next->calls, 1);
    EXPECT_EQ(lambdaCalls, 1);
    // Two and not four: the handlers of the destroyed target are gone.
    EXPECT_EQ(ev.HandlerCount(), 2u);
    next->~Pinger();
}

}  // namespace

TEST(Event, HandlerThrowingOutOfADispatchLeavesRemovalsWorking) {
    Event<> event;
    EventToken thrower = event.Add([] { throw std::runtime_error("handler failed"); });
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    // The exception left Invoke early. The dispatch must still count as finished, or this and
    // later removals would keep waiting for its end.
    event.Remove(thrower);

    auto state = std::make_shared<int>(0);
    std::weak_ptr<int> watch = state;
    EventToken holder = event.Add([state] { ++*state; });
    // The handler's copy is now the last owner, so the weak pointer expires only when the handler
    // itself is destroyed and not merely marked as removed.
    state.reset();
    event.Invoke();
    event.Remove(holder);
    EXPECT_TRUE(watch.expired()) << "a removed handler is released once no dispatch is running";
}
