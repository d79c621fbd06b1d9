/*
 * Looks bindings up by exact type for the container's templates and for Construct injection.
 */
#include "engine/di/DiContainer.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/di/Construct.h"

namespace Engine {

void* DiContainer::Find(const std::type_info& type) const {
    auto it = _bindings.find(std::type_index(type));
    if (it == _bindings.end()) return nullptr;
    const Binding& b = it->second;
    // A null handle means there is no lifetime to check. A destroyed engine object yields nullptr
    // although its entry stays in the map.
    return b.alive.IsNull() || ObjectRegistry::IsAlive(b.alive) ? b.instance : nullptr;
}

void* detail::ResolveService(const DiContainer* container, const std::type_info& type) {
    return container != nullptr ? container->Find(type) : nullptr;
}

void DiContainer::ReportMissing(const std::type_info& type) {
    Log::Error("No service is bound for type {0}", TypeName(type));
}

}  // namespace Engine
