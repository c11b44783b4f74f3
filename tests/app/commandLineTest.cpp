/*
 * Feeds argument lists to the parser and checks which of its results comes back: launch options, a
 * text to print, or a usage error. Screen sizes are also tried on their own.
 */
#include "app/commandLine.hpp"

#include <gmock/gmock.h>

namespace quibra {
namespace {

using Arguments = std::vector<std::string>;
using testing::FieldsAre;
using testing::HasSubstr;

template <class Expected>
Expected parsed(const Arguments& arguments) {
    // std::get throws when the parser gave another kind of result, so a wrong kind fails the test
    // as well.
    return std::get<Expected>(parseCommandLine(arguments));
}

TEST(CommandLine, ReadsOptionsInAnyOrderAndEitherForm) {
    EXPECT_THAT(parsed<LaunchOptions>({}),
                FieldsAre(std::nullopt, std::nullopt, Os::Ios, std::nullopt));
    // Only the first equals sign splits an option from its value, so the folder here is "x=y".
    EXPECT_THAT(parsed<LaunchOptions>(
                    {"--screen", "667x375", "a.qbr", "--data-dir=x=y", "--device", "android"}),
                FieldsAre(Path("x=y"), Size{667, 375}, Os::Android, Path("a.qbr")));
    // After a bare "--" everything is a file name, even "--help".
    EXPECT_EQ(parsed<LaunchOptions>({"--", "--help"}).file, Path("--help"));
}

TEST(CommandLine, AnswersHelpAndVersion) {
    EXPECT_THAT(parsed<Information>({"a.qbr", "--help"}).text, HasSubstr("--data-dir DIR"));
    EXPECT_EQ(parsed<Information>({"--version"}).text, "quibra 1.65");
}

TEST(CommandLine, SaysWhatIsWrong) {
    // In the third case the next option is not swallowed as the folder's name.
    const std::vector<std::pair<Arguments, std::string>> cases{
        {{"--zoom"}, "unknown option --zoom"},
        {{"--data-dir"}, "--data-dir needs a folder"},
        {{"--data-dir", "--screen", "667x375"}, "--data-dir needs a folder"},
        {{"--device", "toaster"}, "--device needs ios or android"},
        {{"--screen", "big"}, "--screen needs a size"},
        {{"a.qbr", "b.qbr"}, "only one file"},
    };
    for (const auto& [arguments, message] : cases)
        EXPECT_THAT(parsed<UsageError>(arguments).message, HasSubstr(message));
}

TEST(CommandLine, RefusesScreenSizesThatAreMalformedOrOutOfRange) {
    // The last width does not fit in 32 bits and must be refused, not wrapped round.
    for (const char* text : {"", "1024", "1024x", "x768", "1024x768x2", "1024.5x768", "0x0",
                             "-1024x768", "1024x100", "9000x768", "99999999999x768"})
        EXPECT_FALSE(parseScreenSize(text)) << text;
}

} // namespace
} // namespace quibra
