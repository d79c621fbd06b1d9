#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ObjectRegistry.h"

namespace Engine {

// Identifies one handler added without an (object, method) pair; Remove(token) takes it out again.
struct EventToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(EventToken, EventToken) = default;
};

namespace detail {

class EventCoreBase {
public:
    virtual ~EventCoreBase() = default;
    virtual void RemoveById(std::uint64_t id) = 0;
};

// Bytes of a member-function pointer plus its type: equal for the same method of the same class.
struct MethodKey {
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};
    const std::type_info* type = nullptr;

    template <class M>
    static MethodKey Of(M method) {
        static_assert(sizeof(M) <= 2 * sizeof(void*), "unsupported member pointer layout");
        MethodKey key;
        std::memcpy(key.bytes.data(), &method, sizeof(M));
        key.type = &typeid(M);
        return key;
    }
    bool operator==(const MethodKey& o) const {
        return bytes == o.bytes && (type == o.type || (type != nullptr && o.type != nullptr && *type == *o.type));
    }
};

template <class... Args>
class EventCore final : public EventCoreBase {
public:
    struct Handler {
        std::uint64_t id;
        const void* target;  // object or key; nullptr for token handlers
        MethodKey method;    // empty for keyed lambdas and token handlers
        ObjectHandle alive;  // non-null when the target is an Object: skipped once it is gone
        bool oneShot;
        bool removed = false;
        std::function<void(Args...)> fn;
    };

    std::vector<std::unique_ptr<Handler>> handlers;
    int dispatchDepth = 0;
    bool needsCompaction = false;
    std::uint64_t nextId = 1;

    void RemoveById(std::uint64_t id) override {
        for (auto& h : handlers)
            if (h->id == id && !h->removed) MarkRemoved(*h);
        Compact();
    }
    // Only flags the handler: the list may be walked right now.
    void MarkRemoved(Handler& h) {
        h.removed = true;
        needsCompaction = true;
    }
    void Compact() {
        if (dispatchDepth > 0 || !needsCompaction) return;
        std::erase_if(handlers, [](const std::unique_ptr<Handler>& h) {
            return h->removed || (!h->alive.IsNull() && !ObjectRegistry::IsAlive(h->alive));
        });
        needsCompaction = false;
    }
    // A handler of a destroyed target never matches: a new object may live at its address.
    Handler* Find(const void* target, const MethodKey& method) {
        for (auto& h : handlers) {
            if (h->removed) continue;
            if (!h->alive.IsNull() && !ObjectRegistry::IsAlive(h->alive)) {
                MarkRemoved(*h);
                continue;
            }
            if (h->target == target && h->method == method) return h.get();
        }
        return nullptr;
    }
};

}  // namespace detail

// Disconnects its handler when it goes out of scope (or on Disconnect()). Safe if the event died first.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(std::weak_ptr<detail::EventCoreBase> core, EventToken token)
        : _core(std::move(core)), _token(token) {}
    ScopedConnection(ScopedConnection&& o) noexcept : _core(std::move(o._core)), _token(std::exchange(o._token, {})) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            Disconnect();
            _core = std::move(o._core);
            _token = std::exchange(o._token, {});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { Disconnect(); }

    void Disconnect() {
        if (auto core = _core.lock(); core && _token) core->RemoveById(_token.id);
        _core.reset();
        _token = {};
    }
    bool connected() const { return static_cast<bool>(_token) && !_core.expired(); }

private:
    std::weak_ptr<detail::EventCoreBase> _core;
    EventToken _token;
};

// Multicast delegate whose handlers have identity.
//  - Add(obj, &T::Method) / Remove(obj, &T::Method) match by (object, method): adding a registered pair
//    again changes nothing, so "remove, then add" always leaves exactly one registration.
//  - Add(key, lambda) / Remove(key) give a lambda the identity of a key pointer.
//  - Add(lambda) returns a token for Remove(token); AddScoped(lambda) returns a ScopedConnection.
//  - AddOnce(...) handlers are removed before they are called.
// Invoke walks the handlers present when it starts: handlers added during it run from the next
// Invoke on, handlers removed during it are not called, and handlers whose target Object was destroyed
// are skipped and dropped. The event may be destroyed by one of its handlers while it is invoked.
template <class... Args>
class Event {
    using Core = detail::EventCore<Args...>;
    using Handler = typename Core::Handler;

public:
    Event() : _core(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    void Add(T* target, M method) { AddMethod(target, method, false); }
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    void AddOnce(T* target, M method) { AddMethod(target, method, true); }
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    void Remove(T* target, M method) {
        if (Handler* h = _core->Find(target, detail::MethodKey::Of(method))) _core->MarkRemoved(*h);
        _core->Compact();
    }
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    bool Contains(T* target, M method) const { return _core->Find(target, detail::MethodKey::Of(method)) != nullptr; }

    // Keyed lambda: the key (any pointer, often `this`) is its identity; an Object key that dies ends it.
    template <class K, class F>
        requires(!std::is_member_function_pointer_v<F> && std::is_invocable_v<F&, Args...>)
    void Add(K* key, F&& fn) { AddKeyed(key, std::forward<F>(fn), false); }
    template <class K, class F>
        requires(!std::is_member_function_pointer_v<F> && std::is_invocable_v<F&, Args...>)
    void AddOnce(K* key, F&& fn) { AddKeyed(key, std::forward<F>(fn), true); }
    template <class K>
    void Remove(K* key) {
        if (Handler* h = _core->Find(key, detail::MethodKey{})) _core->MarkRemoved(*h);
        _core->Compact();
    }
    template <class K>
    bool Contains(K* key) const {
        return _core->Find(key, detail::MethodKey{}) != nullptr;
    }

    template <class F>
        requires std::is_invocable_v<F&, Args...>
    [[nodiscard]] EventToken Add(F&& fn) { return Push(nullptr, {}, {}, false, std::forward<F>(fn)); }
    template <class F>
        requires std::is_invocable_v<F&, Args...> EventToken AddOnce(F&& fn) {
            return Push(nullptr, {}, {}, true, std::forward<F>(fn));
        }
    template <class F>
        requires std::is_invocable_v<F&, Args...>
    [[nodiscard]] ScopedConnection AddScoped(F&& fn) {
        EventToken token = Push(nullptr, {}, {}, false, std::forward<F>(fn));
        return ScopedConnection(std::weak_ptr<detail::EventCoreBase>(_core), token);
    }
    void Remove(EventToken token) {
        if (token) _core->RemoveById(token.id);
    }

    // Every handler of this target or key: its methods and its keyed lambdas.
    template <class K>
    void RemoveAllOf(K* target) {
        for (auto& h : _core->handlers)
            if (!h->removed && h->target == static_cast<const void*>(target)) _core->MarkRemoved(*h);
        _core->Compact();
    }

    void Clear() {
        for (auto& h : _core->handlers)
            if (!h->removed) _core->MarkRemoved(*h);
        _core->Compact();
    }
    // Registered handlers whose target still lives.
    std::size_t HandlerCount() const {
        std::size_t n = 0;
        for (auto& h : _core->handlers)
            if (!h->removed && (h->alive.IsNull() || ObjectRegistry::IsAlive(h->alive))) ++n;
        return n;
    }
    bool empty() const { return HandlerCount() == 0; }

    void Invoke(Args... args) const {
        std::shared_ptr<Core> core = _core;  // keeps the handler list alive if a handler destroys the event
        CallbackScope scope;
        // Restores the depth even when a handler throws, so later removals are still compacted.
        struct DispatchGuard {
            Core& core;
            explicit DispatchGuard(Core& c) : core(c) { ++core.dispatchDepth; }
            ~DispatchGuard() {
                --core.dispatchDepth;
                core.Compact();
            }
        } guard(*core);
        const std::size_t count = core->handlers.size();
        for (std::size_t i = 0; i < count; ++i) {
            Handler& h = *core->handlers[i];
            if (h.removed) continue;
            if (!h.alive.IsNull() && !ObjectRegistry::IsAlive(h.alive)) {
                h.removed = true;
                core->needsCompaction = true;
                continue;
            }
            if (h.oneShot) {
                h.removed = true;
                core->needsCompaction = true;
            }
            h.fn(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    template <class T, class M>
    void AddMethod(T* target, M method, bool oneShot) {
        if (target == nullptr) return;
        auto key = detail::MethodKey::Of(method);
        if (_core->Find(target, key) != nullptr) return;
        Push(target, key, detail::AliveHandleOf(target), oneShot,
             [target, method](Args... args) { std::invoke(method, target, args...); });
    }
    template <class K, class F>
    void AddKeyed(K* key, F&& fn, bool oneShot) {
        if (key == nullptr || _core->Find(key, detail::MethodKey{}) != nullptr) return;
        Push(key, {}, detail::AliveHandleOf(key), oneShot, std::forward<F>(fn));
    }
    template <class F>
    EventToken Push(const void* target, detail::MethodKey method, ObjectHandle alive, bool oneShot, F&& fn) {
        auto h = std::make_unique<Handler>(Handler{_core->nextId++, target, method, alive, oneShot, false,
                                                   std::function<void(Args...)>(std::forward<F>(fn))});
        EventToken token{h->id};
        _core->handlers.push_back(std::move(h));
        return token;
    }

    std::shared_ptr<Core> _core;
};

}  // namespace Engine
