#include "platform/core/strings.hpp"

#include <gtest/gtest.h>

namespace quibra {
namespace {

TEST(Strings, AreShortenedAtACharacterBoundary) {
    EXPECT_EQ(shortened("abcdef", 0.5), "abc...");
    EXPECT_EQ(shortened("水水水", 0.55), "水...");
    EXPECT_EQ(shortenedTo("水水水", 8), "水水...");
    EXPECT_EQ(shortenedTo("水水水", 9), "水水水");
}

} // namespace
} // namespace quibra
