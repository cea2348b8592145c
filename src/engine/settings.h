#pragma once

#include "engine/service.h"

#include <string>

namespace varnox {

/// Texts, by key, that outlive the run.
class Settings : public Service<Settings> {
public:
    virtual bool HasKey(const std::string& key) const = 0;
    /// The empty text for a key that was never set.
    virtual std::string GetText(const std::string& key) const = 0;
    /// The value is stored for good by the time this returns.
    virtual void SetText(const std::string& key, const std::string& text) = 0;
};

} // namespace varnox
