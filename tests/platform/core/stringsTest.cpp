/*
 * Checks that shortening a text, or numbering a name until it is free, does not split a UTF-8
 * character.
 */
#include "platform/core/strings.hpp"

#include <gtest/gtest.h>

#include <set>

namespace quibra {
namespace {

TEST(Strings, AreShortenedAtACharacterBoundary) {
    EXPECT_EQ(shortened("abcdef", 0.5), "abc...");
    EXPECT_EQ(shortened("水水水", 0.55), "水...");
    // Eight bytes hold two characters of three bytes; the dots come on top of the limit.
    EXPECT_EQ(shortenedTo("水水水", 8), "水水...");
    EXPECT_EQ(shortenedTo("水水水", 9), "水水水");
}

TEST(Strings, FirstFreeNameCountsOnFromTheNameAndKeepsWithinItsLength) {
    const std::set<std::string> taken{"a", "a 2", "a 4", "kind 1", "水水", "水水 2"};
    const IsTaken isTaken = [&](const std::string& name) { return taken.contains(name); };
    EXPECT_EQ(firstFreeName("b", isTaken), "b");
    EXPECT_EQ(firstFreeName("a", isTaken), "a 3");
    // Cut to six bytes, the name is taken, also with 2; with 3 it fills the 8 bytes exactly.
    EXPECT_EQ(firstFreeName("水水水", isTaken, 8), "水水 3"); // of 3 bytes each
    EXPECT_EQ(firstFreeName([](int number) { return "kind " + std::to_string(number); }, isTaken),
              "kind 2");
}

} // namespace
} // namespace quibra
