#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

// Readable (demangled) name of a type, e.g. "Quillet::Services::GameService".
std::string TypeName(const std::type_info& type);
template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}
// The name without namespaces, e.g. "GameService".
std::string ShortTypeName(const std::type_info& type);
template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace Engine
