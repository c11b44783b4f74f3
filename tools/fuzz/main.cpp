// quibra-fuzz: tries to make the app choke on a model file, or lose one.
#include "fuzz/documentFuzzer.hpp"
#include "fuzz/killCheck.hpp"
#include "platform/core/numbers.hpp"

#include <iostream>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view usage = R"(Usage:
  quibra-fuzz documents COUNT [FIRST]  open, run and save spoilt models, from case FIRST on
  quibra-fuzz kill COUNT               kill the app in mid-save
)";

// Negative for what is no count.
int parseCount(std::string_view text) {
    // A fraction is dropped. With the limit of 1e9, a first case and a count add up to 2e9 at
    // most, which an int still holds.
    const double number = quibra::parseNumber(text).value_or(-1);
    return number >= 0 && number <= 1e9 ? static_cast<int>(number) : -1;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    const int count = words.size() >= 2 ? parseCount(words[1]) : -1;
    const int first = words.size() >= 3 ? parseCount(words[2]) : 0;
    // A count that is not negative means that there are at least two words, so words[0] is read
    // only when it exists.
    if (count >= 0 && first >= 0 && words.size() <= 3 && words[0] == "documents")
        return quibra::fuzzDocuments(first, count);
    if (count >= 0 && words.size() == 2 && words[0] == "kill")
        return quibra::killInMidSave(count);
    std::cerr << usage;
    // Differs from the 1 of a failed run.
    return 2;
}
