/*
 * Keeps the process-wide registry in two entry lists, one for instances and one for navigation
 * screens. Both kinds of registration go through Register, which uses FindLive to let a living
 * entry win over a newcomer. Reset destroys the container itself, so a reference obtained from
 * Instance() must not be kept across it.
 */
#include "library/ioc/Container.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Brambly::Library::IoC {

namespace {

std::unique_ptr<Container>& Storage() {
    static std::unique_ptr<Container> instance;
    return instance;
}

}

Container& Container::Instance() {
    auto& instance = Storage();
    if (!instance) instance = std::make_unique<Container>();
    return *instance;
}

void Container::Reset() { Storage().reset(); }

void Container::RegisterInstance(Engine::Object& object) {
    Register(_instances, Entry{std::type_index(typeid(object)), Engine::Ref<Engine::Object>(object), {}});
}

void Container::RegisterInstanceForNavigation(Engine::Object& view, Engine::Component& screen) {
    // The key is the view's type but the entry's object is the screen, so the screen's lifetime
    // decides whether the entry counts as live.
    Register(_screens, Entry{std::type_index(typeid(view)), Engine::Ref<Engine::Object>(screen),
                             Engine::Ref<Engine::Object>(view)});
}

const Container::Entry* Container::FindLive(const std::vector<Entry>& entries, std::type_index type) {
    for (const Entry& entry : entries)
        if (entry.type == type && entry.object) return &entry;
    return nullptr;
}

void Container::Register(std::vector<Entry>& entries, Entry entry) {
    if (FindLive(entries, entry.type)) return;
    // An entry whose object died (its scene was unloaded) gives way to the new one.
    std::erase_if(entries, [&](const Entry& old) { return old.type == entry.type; });
    // Appending keeps registration order, which decides the match when a lookup by base type fits
    // several entries.
    entries.push_back(std::move(entry));
}

void Container::ReportMissing(const std::type_info& type) {
    Engine::Log::Warning("Requested instance of type {0}, but no instance has been registered.",
                         Engine::TypeName(type));
}

}
