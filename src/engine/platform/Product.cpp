/*
 * Hands out the name, identifier and version macros of the build as views.
 */
#include "engine/platform/Product.h"

namespace Engine::Product {

std::string_view Name() {
    return PRODUCT_NAME;
}

std::string_view Identifier() {
    return PRODUCT_IDENTIFIER;
}

std::string_view Version() {
    return PRODUCT_VERSION;
}

}  // namespace Engine::Product
