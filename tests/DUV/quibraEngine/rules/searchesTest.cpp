/*
 * Runs three graph searches on small hand-made graphs, each given as a function from a node to its
 * inputs, and compares the links or the order that come back.
 */
#include "DUV/quibraEngine/rules/searches.hpp"

#include <gmock/gmock.h>

#include <map>

namespace quibra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// operator[] adds an empty list for an id that is not listed, hence the mutable; such a node has
// no inputs.
auto inputsIn(std::map<char, std::vector<char>> inputs) {
    return [inputs](char id) mutable { return inputs[id]; };
}

TEST(Searches, OrderEachElementAfterItsInputs) {
    const auto order =
        dependencyOrder<char>({'d', 'a'}, inputsIn({{'d', {'b', 'c'}}, {'b', {'c', 'a'}}}));
    // 'a' is both asked for and an input of 'b', yet it comes once.
    EXPECT_THAT(order, ElementsAre('c', 'a', 'b', 'd'));
}

TEST(Searches, FindOnlyTheLinksThatANewOneWouldCloseIntoACircle) {
    auto inputs = inputsIn({{'o', {'x', 'm'}}, {'m', {'t'}}, {'t', {'y'}}});
    EXPECT_THAT(findCircularConnections('o', 't', inputs),
                ElementsAre(Link<char>{'t', 'm', 0}, Link<char>{'m', 'o', 1}));
    // 't' does not lead to 'x', so nothing would close.
    EXPECT_THAT(findCircularConnections('x', 't', inputs), IsEmpty());
}

TEST(Searches, FindEachWayRoundAFeedbackLoop) {
    auto upstream = inputsIn({{'o', {'a', 'b', 'x'}}, {'a', {'t'}}, {'b', {'t', 'o'}}});
    EXPECT_THAT(findFeedbackLoops('o', 't', upstream),
                UnorderedElementsAre(Link<char>{'t', 'a'}, Link<char>{'a', 'o'},
                                     Link<char>{'t', 'b'}, Link<char>{'b', 'o'}));
}

TEST(Searches, NeitherExplodeNorOverflowOnALongDoublyFedChain) {
    // Doubled links make 2^100,000 paths, and plain recursion would go 100,000 calls deep.
    constexpr int length = 100'000;
    const auto twice = [](int id) {
        return id > 0 ? std::vector{id - 1, id - 1} : std::vector<int>{};
    };
    EXPECT_EQ(findCircularConnections(length, 0, twice).size(), 2U * length);
}

} // namespace
} // namespace quibra
