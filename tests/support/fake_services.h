#pragma once

#include "engine/http.h"
#include "engine/log.h"
#include "engine/settings.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// Stand-ins for the machine, which remember what the game asked of them.

namespace varnox::test {

struct FakeSettings : Settings {
    std::map<std::string, std::string> Values;

    bool HasKey(const std::string& key) const override { return Values.contains(key); }
    std::string GetText(const std::string& key) const override { return HasKey(key) ? Values.at(key) : ""; }
    void SetText(const std::string& key, const std::string& text) override { Values[key] = text; }
};

/// Holds every request until the test answers it.
struct FakeHttp : HttpClient {
    struct Sent {
        std::string Url;
        HttpCallback Done;
    };
    std::vector<Sent> Pending;

    void Get(std::string url, HttpCallback done) override {
        Pending.push_back({std::move(url), std::move(done)});
    }
    void Poll() override {}
};

/// Takes the debug log for as long as it lives.
struct CapturedLog {
    std::vector<std::string> Lines;

    CapturedLog() {
        Log::RedirectTo([this](std::string_view line) { Lines.emplace_back(line); });
    }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;
    ~CapturedLog() { Log::RedirectTo({}); }
};

} // namespace varnox::test
