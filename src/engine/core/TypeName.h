#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// A type's name as it is written, without namespaces or enclosing classes: "DeskFan".
std::string TypeName(const std::type_info& type);
/// With its namespaces: "Kelmor::DeskFan".
std::string FullTypeName(const std::type_info& type);

}  // namespace Engine
