#pragma once

#include <memory>
#include <optional>

#include "platform/cloud/wire/json.h"
#include "platform/scene/component.h"

namespace qm {

/// Keeps the backend's global properties, and looks them up as `std::string`, `int`, `float` or `bool` (true for 1).
/// A property named after an active A/B test's variant, "_" and the key wins over the plain one.
class BrainCloudDataReceiver : public Component {
public:
    template <class T>
    T getPropertyIfKeyExists(const std::string& key, T valueToReplace) const;
    /// Also stores what it finds, for the next start. A variant's text is the one thing that is not stored.
    template <class T>
    T getPropertyIfKeyExistsAndCache(const std::string& prefsKey, const std::string& key, T valueToReplace) const;
    template <class T>
    T getPropertyIfKeyExistsAndCache(const std::string& key, T valueToReplace) const {
        return getPropertyIfKeyExistsAndCache(key, key, std::move(valueToReplace));
    }

protected:
    std::optional<std::string> plainProperty(const std::string& name) const;

    /// None before the first answer.
    std::shared_ptr<const Json> responseJsonData;

private:
    std::optional<std::string> variantProperty(const std::string& key) const;
    template <class T>
    std::optional<T> find(const std::string& key) const;
};

}  // namespace qm
