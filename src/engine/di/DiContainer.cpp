#include "engine/di/DiContainer.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Engine {

void DiContainer::ReportMissing(const std::type_info& type) {
    Log::Error("No service is bound for type {0}", TypeName(type));
}

}  // namespace Engine
