#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace quorvex::types {

/// A namespace, and a type defined in it. A nested type is named from its outermost type on, as "Outer::Inner".
using TypeName = std::pair<std::string, std::string>;

/// Collects the types that C++ sources define in named namespaces. Types of anonymous namespaces, of functions and
/// of the global namespace are left out, as are forward declarations, aliases and specialisations. It reads the code
/// as the formatter leaves it, without the preprocessor.
class TypeLister {
public:
    void Read(std::string_view source);
    const std::set<TypeName>& Types() const { return types; }

private:
    std::set<TypeName> types;
};

}  // namespace quorvex::types
