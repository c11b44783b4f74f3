/*
 * Checks the rule that decides whether one element may be linked to another, on a tiny graph of
 * letters. The rule sees the graph only through a function that lists the inputs of an id, and
 * answers with a verdict and, for a circle, the links that would close it.
 */
#include "DUV/quibraEngine/rules/connecting.hpp"

#include <gmock/gmock.h>

#include <limits>
#include <map>

namespace quibra {
namespace {

using Verdict = ConnectVerdict<char>;

TEST(ConnectVerdict, IsAnsweredByTheTargetsRoomAndItsWayToTheOrigin) {
    // o is fed by m, m by t; x stands alone.
    const std::map<char, std::vector<char>> inputs{{'o', {'m'}}, {'m', {'t'}}};
    // An id without an entry simply has no inputs.
    const auto inputsOf = [&inputs](char id) {
        const auto found = inputs.find(id);
        return found == inputs.end() ? std::vector<char>{} : found->second;
    };
    constexpr std::size_t any = std::numeric_limits<std::size_t>::max();
    // The way from the target t to the origin o, numbered from 0 along the path.
    const std::vector<Link<char>> circle{{'t', 'm', 0}, {'m', 'o', 1}};
    struct Case {
        char origin;
        char target;
        std::size_t inputLimit;
        Verdict verdict;
    };
    // o already has one input, so a limit of 2 leaves room and a limit of 1 doesn't.
    const Case cases[] = {
        {'x', 'o', 2, {}},
        {'x', 'o', any, {}},
        {'o', 'x', 1, {}},
        {'x', 'o', 1, {Verdict::Full, {}}},
        {'x', 'x', 0, {Verdict::Full, {}}},
        {'o', 't', 1, {Verdict::Circular, circle}},
        {'o', 't', any, {Verdict::Circular, circle}},
        {'m', 't', 1, {Verdict::Circular, {{'t', 'm', 0}}}},
        {'t', 'm', 2, {}},
        // A full target is refused silently, though the link would close a circle too.
        {'o', 'm', 1, {Verdict::Full, {}}},
        {'o', 'm', 2, {Verdict::Circular, {{'m', 'o', 0}}}},
    };
    for (const Case& one : cases)
        EXPECT_EQ(connectVerdict(one.origin, one.target, one.inputLimit, inputsOf), one.verdict)
            << one.origin << " to " << one.target << " taking " << one.inputLimit;
}

} // namespace
} // namespace quibra
