/*
 * Offers the single entry point that registers the analytics components.
 */
#pragma once

namespace qm {

class TypeRegistry;

void registerAnalyticsTypes(TypeRegistry& types);

}  // namespace qm
