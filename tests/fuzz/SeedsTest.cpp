/*
 * Runs each listed target on its own seeds, which must be accepted whole.
 */
#include "fuzz/Target.h"

#include <gmock/gmock.h>

namespace fuzz {
namespace {

class Seeds : public testing::TestWithParam<NamedTarget> {};

TEST_P(Seeds, AreAcceptedWholeAndSurvivedInHalves) {
    const auto target = GetParam().make();
    const Inputs seeds = target->seeds();
    ASSERT_FALSE(seeds.empty());
    for (const std::string& seed : seeds) {
        EXPECT_TRUE(target->feed(seed)) << seed;
        // Half a seed may be turned down, so the returned value is ignored and only an exception
        // fails the test.
        EXPECT_NO_THROW(target->feed(seed.substr(0, seed.size() / 2))) << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, Seeds, testing::ValuesIn(kTargets),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace fuzz
