#pragma once

#include <string>
#include <vector>

namespace qm {

class Object;

/// For `Component::validate`: throws when the model on this object lacks one of the clips. Empty names pass.
void checkClips(const Object& object, const std::vector<std::string>& names);

}  // namespace qm
