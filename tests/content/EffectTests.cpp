/*
 * Starts a copy of each effect under VFX/ and checks which have gone after a while.
 */
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "support/GameTest.h"

#include <set>

namespace {

using EffectTest = GameTest;

TEST_F(EffectTest, OneShotsClearThemselvesAwayAndTheOthersStayWithTheirOwners) {
    StartUp();
    std::vector<Ref<SceneObject>> copies;
    for (const std::string& path : Resources::Paths("VFX/"))
        copies.emplace_back(Resources::Load<Template>(path)->Instantiate());

    RunSeconds(0.3);
    EXPECT_EQ(std::ranges::count_if(copies, [](const auto& copy) { return !copy; }), 0);

    // A Ref turns false once its object is destroyed, so only survivors are named; a leftover
    // one-shot fails as surely as a missing lasting effect.
    RunSeconds(5);
    std::set<std::string> left;
    for (const Ref<SceneObject>& copy : copies)
        if (copy)
            left.insert(copy->Name);
    EXPECT_EQ(left, (std::set<std::string>{"Dizzy", "FireCalm", "FireworkTrail", "FoeCharge", "Shield"}));
}

} // namespace
