#pragma once

#include "engine/settings.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string_view>

namespace varnox {

/// The settings as one JSON object of texts in a file.
class FileSettings : public Settings {
public:
    using Values = std::map<std::string, std::string>;

    /// A missing file holds nothing. A damaged one is put aside under another name, since it may still hold
    /// the player's device identifier. Throws when the file can be neither read nor put aside.
    explicit FileSettings(std::filesystem::path file);

    bool HasKey(const std::string& key) const override { return values.contains(key); }
    std::string GetText(const std::string& key) const override { return HasKey(key) ? values.at(key) : ""; }
    /// A write that fails is logged, and the value holds for this run.
    void SetText(const std::string& key, const std::string& text) override;

    /// Nothing for a damaged text.
    static std::optional<Values> Read(std::string_view json);
    static std::string Write(const Values& values);

private:
    void PutAside() const;

    std::filesystem::path file;
    Values values;
    Values onDisk;
};

} // namespace varnox
