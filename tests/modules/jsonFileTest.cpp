/*
 * Checks the JSON text that encodeJSON writes and what decodeJSON accepts. Encoded text must be
 * readable again whatever the value held, and text that is not JSON gives an empty result instead
 * of an exception.
 */
#include "modules/jsonFile.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace quibra {
namespace {

TEST(JsonText, HasShortNumbersEmptyRecordsAsListsAndNothingUnreadable) {
    const std::pair<Json, std::string> cases[] = {
        {Json::array({5.0, 0.1 + 0.2, 1.0 / 3, -1e-7, 1772452800}),
         "[5,0.3,0.33333333333333,-1e-07,1772452800]"},
        {std::numeric_limits<double>::max(), "1.7976931348623e+308"},
        {Json::array({NAN, -INFINITY, nullptr, true}), "[null,null,null,true]"},
        {Json{{"a", Json::object()}, {"b", Json::array()}}, R"({"a":[],"b":[]})"},
        {"\"é\"\\\n\x01", R"("\"é\"\\\n\u0001")"},
        {Json{{"cut \xC3", "\xFF!"}}, "{\"cut \uFFFD\":\"\uFFFD!\"}"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(encodeJSON(value), text);
        EXPECT_TRUE(decodeJSON(text).has_value()) << text;
    }
}

TEST(JsonText, WhatIsNotJsonGivesNothing) {
    for (const char* text : {"", "{\"a\":", "[1] x", "[1e999]", "\xFF\xFE", "\"\\"})
        EXPECT_FALSE(decodeJSON(text).has_value()) << text;
}

TEST(JsonText, ABrokenCharacterDoesNotCostTheFile) {
    // The byte C3 opens a character of two bytes, but a quote follows. It alone is replaced.
    const auto record = decodeJSON("{\"title\": \"caf\xC3\", \"n\": 2}");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(*record, (Json{{"title", "caf\uFFFD"}, {"n", 2}}));
}

TEST(JsonText, NestingAMillionDeepNeitherCrashesNorSpoilsAFile) {
    constexpr std::size_t depth = 1'000'000;
    const std::string brackets = std::string(depth, '[') + std::string(depth, ']');
    EXPECT_FALSE(decodeJSON(brackets).has_value());
    // Brackets inside a string are no nesting. The escaped quote before them must not be taken for
    // the end of the string.
    EXPECT_TRUE(decodeJSON("\"\\\"" + brackets + "\"").has_value());

    Json record = {{"name", "kept"}};
    record["deep"] = Json::parse(brackets);
    const auto readBack = decodeJSON(encodeJSON(record));
    ASSERT_TRUE(readBack.has_value());
    // Nothing is asked of the deep value itself, just that it does not cost the rest of the
    // record.
    EXPECT_EQ(readBack->at("name"), "kept");
}

} // namespace
} // namespace quibra
