/*
 * Converts stored values to JSON a person can edit and back again without changing a float. ToJson
 * visits the value and builds nested objects, while FromJson is told the kind and checks each type
 * as it descends. On the way in, text goes first through ParseStoredValueJson, whose builder
 * rounds decimals directly to float, and its result is what FromJson should be given. The reading
 * functions pass a path such as "stageInfoList[2].clearTime" downwards, so Fail can name the exact
 * place. They hold no shared state.
 */
#include "tools/store/StoredValueJson.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/JsonExcerpt.h"
#include "engine/core/StdCompat.h"
#include "engine/core/math/FloatRange.h"

namespace tools {
namespace {

using game::StageInfo;
using game::StageInfoPackage;
using nlohmann::ordered_json;

// JSON has no number for NaN or the infinities, so they become the strings that FloatFromJson
// accepts.
ordered_json FloatToJson(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // The shortest text that reads back as this float, so 0.1f shows as 0.1, not 0.10000000149011612.
    char text[32];
    // The short text is parsed again as a double because the JSON number type is a double. Casting
    // the float 0.1f straight to double would bring the extra digits back.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double shortest = 0.0;
    std::from_chars(text, end, shortest);
    return shortest;
}

// nlohmann's own DOM builder but for decimals, which it hands over with their text: read as floats
// from the text, any decimal below the float range's rounding limit is a finite float, however many
// digits it has; one that is not (out of range) keeps its double value, which FitsFloat refuses.
class FloatTextDomParser : public nlohmann::detail::json_sax_dom_parser<ordered_json> {
public:
    using json_sax_dom_parser::json_sax_dom_parser;
    // The base method is not virtual. This one is called because sax_parse is a template on the
    // type of the handler it is given, so the builder must be passed as a FloatTextDomParser.
    bool number_float(double value, const std::string& text) {
        float nearest = 0.0f;
        const char* end = text.data() + text.size();
        const auto read = std::from_chars(text.data(), end, nearest);
        // All three tests are needed: the text was in range, it was read to its last character,
        // and the result is finite. For 1e39 from_chars reports a range error, so the double 1e39
        // is kept and FloatFromJson can refuse it by its value.
        const bool finite = read.ec == std::errc() && read.ptr == end && std::isfinite(nearest);
        return json_sax_dom_parser::number_float(finite ? static_cast<double>(nearest) : value, text);
    }
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

// Integers are accepted as well as decimals. A string other than the three names falls through to
// the number test and is refused there.
float FloatFromJson(const ordered_json& json, const std::string& where) {
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "NaN") {
            return std::numeric_limits<float>::quiet_NaN();
        }
        if (text == "Infinity" || text == "-Infinity") {
            return text[0] == '-' ? -std::numeric_limits<float>::infinity()
                                  : std::numeric_limits<float>::infinity();
        }
    }
    if (!json.is_number()) {
        Fail(where,
             "expected a number or \"NaN\", \"Infinity\", \"-Infinity\", found " + engine::JsonExcerpt(json));
    }
    // Must come before the cast, since converting a double beyond the float range is undefined
    // behaviour.
    if (!engine::FitsFloat(json.get<double>())) {
        Fail(where, engine::JsonExcerpt(json) + " is outside the range of a float");
    }
    return static_cast<float>(json.get<double>());
}

// Takes whole numbers only: 3.0 is a decimal to the parser and is refused.
int IntFromJson(const ordered_json& json, const std::string& where) {
    if (!json.is_number_integer()) {
        Fail(where, "expected an integer, found " + engine::JsonExcerpt(json));
    }
    // The parser stores non-negative integers as unsigned and negative ones as signed, so each is
    // compared in its own type. 2147483648 arrives unsigned, is above 2147483647 and fails; read
    // as signed, a value above the 64-bit signed maximum would turn negative and mislead the test.
    const bool fits = json.is_number_unsigned()
                          ? json.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                          : json.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                json.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) {
        Fail(where, engine::JsonExcerpt(json) + " does not fit 32 bits");
    }
    return json.get<int>();
}

// ordered_json keeps insertion order, so the order of these lines is the order of the fields in
// the output. A record without a stage name shows null, which RecordFromJson turns back into no
// name.
ordered_json RecordToJson(const StageInfo& info) {
    ordered_json json = ordered_json::object();
    json["stageName"] = info.GetStageName() ? ordered_json(*info.GetStageName()) : ordered_json(nullptr);
    json["isCleared"] = info.GetIsCleared();
    json["clearTime"] = FloatToJson(info.GetClearTime());
    json["firstClearTime"] = FloatToJson(info.GetFirstClearTime());
    json["usedItemNum"] = info.GetUsedItemNum();
    json["totalItemNum"] = info.GetTotalItemNum();
    json["firstUsedItemNum"] = info.GetFirstUsedItemNum();
    return json;
}

// Goes by the keys that are present, not by a list of required ones, so fields may come in any
// order. A misspelt key is an error instead of a silently kept zero.
StageInfo RecordFromJson(const ordered_json& json, const std::string& where) {
    if (!json.is_object()) {
        Fail(where, "expected an object, found " + engine::JsonExcerpt(json));
    }
    StageInfo info;
    for (const auto& [key, value] : json.items()) {
        const std::string at = where + "." + key;
        if (key == "stageName") {
            if (!value.is_null() && !value.is_string()) {
                Fail(at, "expected a string or null, found " + engine::JsonExcerpt(value));
            }
            info.SetStageName(value.is_null() ? std::nullopt : std::optional(value.get<std::string>()));
        } else if (key == "isCleared") {
            if (!value.is_boolean()) {
                Fail(at, "expected true or false, found " + engine::JsonExcerpt(value));
            }
            info.SetIsCleared(value.get<bool>());
        } else if (key == "clearTime") {
            info.SetClearTime(FloatFromJson(value, at));
        } else if (key == "firstClearTime") {
            info.SetFirstClearTime(FloatFromJson(value, at));
        } else if (key == "usedItemNum") {
            info.SetUsedItemNum(IntFromJson(value, at));
        } else if (key == "totalItemNum") {
            info.SetTotalItemNum(IntFromJson(value, at));
        } else if (key == "firstUsedItemNum") {
            info.SetFirstUsedItemNum(IntFromJson(value, at));
        } else {
            Fail(at, "not a field of a record");
        }
    }
    return info;
}

ordered_json ListToJson(const std::vector<StageInfo>& list) {
    ordered_json json = ordered_json::array();
    for (const StageInfo& info : list) {
        json.push_back(RecordToJson(info));
    }
    return json;
}

// The index in the error path counts from zero, so a fault in the third record reads "list[2]" or
// "stageInfoList[2]".
std::vector<StageInfo> ListFromJson(const ordered_json& json, const std::string& where) {
    if (!json.is_array()) {
        Fail(where, "expected an array of records, found " + engine::JsonExcerpt(json));
    }
    std::vector<StageInfo> list;
    for (std::size_t i = 0; i < json.size(); ++i) {
        list.push_back(RecordFromJson(json[i], where + "[" + std::to_string(i) + "]"));
    }
    return list;
}

// Both fields are optional here; one that is left out keeps what a new StageInfoPackage holds.
StageInfoPackage PackageFromJson(const ordered_json& json) {
    if (!json.is_object()) {
        Fail("package", "expected an object, found " + engine::JsonExcerpt(json));
    }
    StageInfoPackage package;
    for (const auto& [key, value] : json.items()) {
        if (key == "stageInfoList") {
            package.SetStageInfoList(ListFromJson(value, "stageInfoList"));
        } else if (key == "latestUpdateTime") {
            if (!value.is_string()) {
                Fail(key, "expected a string, found " + engine::JsonExcerpt(value));
            }
            package.SetLatestUpdateTime(value.get<std::string>());
        } else {
            Fail(key, "not a field of a package");
        }
    }
    return package;
}

}  // namespace

// std::visit picks the overload by the alternative held, and an alternative that no overload
// accepts does not compile.
ordered_json ToJson(const game::StoredValue& value) {
    struct Converter {
        ordered_json operator()(const std::vector<StageInfo>& list) const { return ListToJson(list); }
        ordered_json operator()(const StageInfoPackage& package) const {
            ordered_json json = ordered_json::object();
            json["stageInfoList"] = ListToJson(package.GetStageInfoList());
            json["latestUpdateTime"] = package.GetLatestUpdateTime();
            return json;
        }
        // The bytes are copied as they are. If they are not UTF-8, it is the later dump() that
        // throws, so callers must expect an exception there.
        ordered_json operator()(const std::string& text) const { return text; }
        ordered_json operator()(float number) const { return FloatToJson(number); }
    };
    return std::visit(Converter{}, value);
}

// The result of sax_parse can be ignored because the base builder throws on a syntax error, empty
// input included. The builder writes into root by reference, so root must outlive it.
ordered_json ParseStoredValueJson(const std::string& text) {
    ordered_json root;
    FloatTextDomParser builder(root);
    ordered_json::sax_parse(text, &builder);
    return root;
}

// The caller names the kind because the JSON alone cannot settle it: "NaN" is a valid string and
// also a valid float.
game::StoredValue FromJson(game::StoredKind kind, const ordered_json& json) {
    switch (kind) {
        case game::StoredKind::RECORD_LIST:
            return ListFromJson(json, "list");
        case game::StoredKind::PACKAGE:
            return PackageFromJson(json);
        case game::StoredKind::STRING:
            if (!json.is_string()) {
                Fail("string", "expected a JSON string, found " + engine::JsonExcerpt(json));
            }
            return json.get<std::string>();
        case game::StoredKind::FLOAT:
            return FloatFromJson(json, "float");
    }
    // Reached only by a kind value outside the enumerators above.
    throw std::logic_error("unknown stored kind");
}

}  // namespace tools
