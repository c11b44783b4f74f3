/*
 * Checks how a file name's extension is found and how two kinds of URL escaping treat special
 * characters.
 */
#include "platform/core/urls.hpp"

#include <gtest/gtest.h>

namespace quibra {
namespace {

TEST(Urls, FindsTheExtensionAfterTheLastPoint) {
    EXPECT_EQ(getExtension("v1.2.qbr"), "qbr");
    EXPECT_EQ(getExtension("end."), "");
    EXPECT_EQ(getExtension("none"), std::nullopt);
}

TEST(Urls, Escapes) {
    EXPECT_EQ(urlEncode("aZ_9 -.é\n"), "aZ_9%20%2d%2e%c3%a9%0a");
    EXPECT_EQ(urlEncodeSimple("a b#c\n%2F/é"), "a%20b%23c%0A%2F/é");
    // The decoder must leave %2F as it is.
    EXPECT_EQ(urlDecodeSimple("a%20b%23c%0A%2F/é"), "a b#c\n%2F/é");
}

} // namespace
} // namespace quibra
