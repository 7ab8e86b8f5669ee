#pragma once
// The notable state that a component publishes as name=value pairs, like an
// inspector: the driver's `expect field` and `dump scene` read it.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Fields {
public:
    void Add(std::string_view name, std::string_view value) { _entries.emplace_back(name, value); }
    void Add(std::string_view name, const char* value) { Add(name, std::string_view(value ? value : "")); }
    void Add(std::string_view name, const std::string& value) { Add(name, std::string_view(value)); }
    void Add(std::string_view name, bool value) { Add(name, value ? "true" : "false"); }
    void Add(std::string_view name, int value) { Add(name, std::to_string(value)); }
    void Add(std::string_view name, long long value) { Add(name, std::to_string(value)); }
    void Add(std::string_view name, float value) { Add(name, Format(value)); }
    void Add(std::string_view name, double value) { Add(name, Format(value)); }

    const std::vector<std::pair<std::string, std::string>>& entries() const { return _entries; }
    // The value published under `name`, or nullptr.
    const std::string* Find(std::string_view name) const {
        for (const auto& e : _entries)
            if (e.first == name) return &e.second;
        return nullptr;
    }
    // A number as the driver prints it: "0.5", "1", "2.25".
    static std::string Format(double value);

private:
    std::vector<std::pair<std::string, std::string>> _entries;
};

}  // namespace engine
