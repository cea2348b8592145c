/*
 * Keeps the settings in memory and mirrors them to a JSON file. The constructor loads them, and
 * SetText writes the whole set again when it differs from `onDisk`, which holds what was last
 * loaded or saved.
 */
#include "platform/file_settings.h"

#include "engine/log.h"
#include "platform/durable_file.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace varnox {
namespace {

constexpr int INDENT = 2;

std::string ContentsOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // On Linux a folder can be opened as a stream too, so the kind of file is checked as well.
    if (!stream || !is_regular_file(file))
        throw std::runtime_error("cannot read the settings file " + file.string());
    std::ostringstream contents;
    contents << stream.rdbuf();
    return contents.str();
}

} // namespace

FileSettings::FileSettings(std::filesystem::path settingsFile) : file(std::move(settingsFile)) {
    if (!exists(file))
        return;
    if (const std::optional<Values> stored = Read(ContentsOf(file))) {
        values = onDisk = *stored;
    } else {
        PutAside();
    }
}

void FileSettings::PutAside() const {
    std::filesystem::path aside = file.string() + ".damaged";
    // Names in use are passed over, because the rename would replace an earlier damaged file.
    for (int number = 2; exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    std::filesystem::rename(file, aside);
    Log::Line(fmt::format("The settings file is damaged; it is kept as {}", aside.string()));
}

void FileSettings::SetText(const std::string& key, const std::string& text) {
    values[key] = text;
    // After a failed write `onDisk` stays behind, so the next call tries again, even with the same
    // text.
    if (values == onDisk)
        return;
    try {
        WriteDurably(file, Write(values));
        onDisk = values;
    } catch (const std::system_error& error) {
        Log::Line(fmt::format("The settings are not saved: {}", error.what()));
    }
}

std::optional<FileSettings::Values> FileSettings::Read(std::string_view json) {
    // With exceptions off, malformed JSON gives a discarded value, which is no object and so fails
    // the test below.
    const auto object = nlohmann::json::parse(json, nullptr, false);
    const auto isText = [](const nlohmann::json& value) { return value.is_string(); };
    if (!object.is_object() || !std::all_of(object.begin(), object.end(), isText))
        return std::nullopt;
    return object.get<Values>();
}

std::string FileSettings::Write(const Values& values) {
    // Invalid UTF-8 is replaced, since dump would otherwise throw an error that SetText does not
    // catch.
    return nlohmann::json(values).dump(INDENT, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

} // namespace varnox
