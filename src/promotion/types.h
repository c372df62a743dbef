/*
 * Declares the function that registers the promotion components.
 */
#pragma once

namespace qm {

class TypeRegistry;

void registerPromotionTypes(TypeRegistry& types);

}  // namespace qm
