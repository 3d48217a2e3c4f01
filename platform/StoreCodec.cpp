#include "platform/StoreCodec.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>

namespace platform {

namespace {

using nlohmann::json;

// Where the nesting of arrays and objects outside strings first passes `limit`; empty if never.
std::string nestingFault(std::string_view text, size_t limit) {
    size_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) {
                return "arrays and objects are nested more than " + std::to_string(limit) +
                       " deep at byte offset " + std::to_string(i);
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return {};
}

// A value as an error message shows it: numbers, texts, booleans and null in full (texts cut
// short), arrays and objects by their type only.
std::string describe(const json& value) {
    if (value.is_structured()) {
        return value.type_name();
    }
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    constexpr size_t kShown = 80;
    if (text.size() > kShown) {
        text = text.substr(0, kShown) + "...";
    }
    return text;
}

// The stored value, or what is wrong with it.
std::string toValue(const std::string& key, const json& value, StoreValue& out) {
    std::string where = "the value of key " + StoreCodec::quotedKey(key);
    if (value.is_string()) {
        out = value.get<std::string>();
    } else if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return where + " is " + describe(value) + ", outside the 32-bit integer range";
        }
        out = static_cast<int>(number);
    } else if (value.is_number_integer()) {
        auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            return where + " is " + describe(value) + ", outside the 32-bit integer range";
        }
        out = static_cast<int>(number);
    } else if (value.is_number_float()) {
        return where + " is " + describe(value) + ", not a whole number";
    } else {
        return where + " is " + value.type_name() + ", expected an integer or a text";
    }
    return {};
}

// Empty when `text` is valid UTF-8, else the serializer's description of the bad byte.
std::string utf8Fault(const std::string& text) {
    try {
        (void)json(text).dump();
        return {};
    } catch (const json::type_error& e) {
        return e.what();
    }
}

}  // namespace

std::string StoreCodec::quotedKey(const std::string& key) {
    return json(key).dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string StoreCodec::decode(const std::string& text, Decoded& out) {
    if (std::string problem = nestingFault(text, kMaxNesting); !problem.empty()) {
        return problem;
    }
    // The parser keeps only the last value of a key; the entries of "values" are taken out as
    // they come instead, so that none is lost.
    std::vector<std::pair<std::string, json>> entries;
    std::string topKey;
    std::string key;
    bool inValues = false;
    auto collect = [&](int depth, json::parse_event_t event, json& parsed) {
        using Event = json::parse_event_t;
        if (depth == 1) {
            if (event == Event::key) {
                topKey = parsed.get<std::string>();
            } else if (event == Event::object_start) {
                inValues = topKey == "values";
            } else if (event == Event::object_end) {
                inValues = false;
            }
            return true;
        }
        if (depth != 2 || !inValues) {
            return true;
        }
        if (event == Event::key) {
            key = parsed.get<std::string>();
        } else if (event == Event::value || event == Event::object_end ||
                   event == Event::array_end) {
            entries.emplace_back(key, std::move(parsed));
            return false;
        }
        return true;
    };
    json doc;
    try {
        doc = json::parse(text, collect);
    } catch (const json::parse_error& e) {
        // The parser counts bytes from 1; people and hex editors count offsets from 0.
        size_t offset = e.byte > 0 ? e.byte - 1 : 0;
        return "not valid JSON at byte offset " + std::to_string(offset) + ": " + e.what();
    } catch (const json::exception& e) {
        // A number too large for a double (1e400), say.
        return std::string("not a store the game can read: ") + e.what();
    }
    if (!doc.is_object()) {
        return std::string("the top level is ") + doc.type_name() + ", expected an object";
    }
    auto format = doc.find("format");
    if (format == doc.end()) {
        return "\"format\" is missing";
    }
    if (!format->is_number_integer() || *format != kFormat) {
        return "\"format\" is " + describe(*format) + ", this version reads only " +
               std::to_string(kFormat);
    }
    auto stored = doc.find("values");
    if (stored == doc.end()) {
        return "\"values\" is missing";
    }
    if (!stored->is_object()) {
        return std::string("\"values\" is ") + stored->type_name() + ", expected an object";
    }
    for (auto& [name, value] : entries) {
        StoreValue decoded;
        if (std::string problem = toValue(name, value, decoded); !problem.empty()) {
            return problem;
        }
        auto [it, fresh] = out.values.try_emplace(name, decoded);
        if (!fresh) {
            out.earlier.emplace_back(name, std::move(it->second));
            it->second = std::move(decoded);
        }
    }
    return {};
}

std::string StoreCodec::encode(const StoreValues& values, std::string& text) {
    json stored = json::object();
    for (const auto& [key, value] : values) {
        // JSON holds only UTF-8; check each name and text so that the error can say which key.
        const std::string* string = std::get_if<std::string>(&value);
        std::string fault = utf8Fault(key);
        std::string_view what = "name";
        if (fault.empty() && string != nullptr) {
            fault = utf8Fault(*string);
            what = "text";
        }
        if (!fault.empty()) {
            return "the " + std::string(what) + " of key " + quotedKey(key) +
                   " is not valid UTF-8 (" + fault + ")";
        }
        if (string != nullptr) {
            stored[key] = *string;
        } else {
            stored[key] = std::get<int>(value);
        }
    }
    json doc = {{"format", kFormat}, {"values", std::move(stored)}};
    text = doc.dump() + "\n";
    return {};
}

}  // namespace platform
