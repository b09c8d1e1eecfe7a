// Our particle engine: a project's faults name the emitter and field; an instance emits its burst and
// rate, lets particles die at their age, stops making new ones when switched off, and a reset clears it.
#include <gtest/gtest.h>

#include "engine/particles.h"

namespace bw {
namespace {

std::shared_ptr<const ParticleProject> project(const std::string& json) {
    std::string error;
    auto p = parseParticleProject(json, error);
    EXPECT_TRUE(p) << error;
    return std::make_shared<const ParticleProject>(p ? *p : ParticleProject{});
}

const char* kSparks = R"({"format": "brasswick-particles", "emitters": [
    {"picture": "spark", "burst": 5, "rate": 60, "life": 0.5, "zone": [10, 20, 0, 0]}]})";

TEST(Particles, FaultsNameTheirEmitterAndField) {
    struct Case {
        const char* json;
        const char* fault;
    };
    const Case cases[] = {
        {"[]", "not a JSON object"},
        {R"({"format": "other", "emitters": []})", "\"format\""},
        {R"({"format": "brasswick-particles", "emitters": []})", "no \"emitters\""},
        {R"({"format": "brasswick-particles", "emitters": [{"picture": "a", "lifetime": 1}]})",
         "emitter 0 has the unknown field \"lifetime\""},
        {R"({"format": "brasswick-particles", "emitters": [{"picture": "a"}, {"rate": 3}]})", "emitter 1"},
        {R"({"format": "brasswick-particles", "emitters": [{"picture": "a", "life": 0}]})", "\"life\" of 0"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parseParticleProject(c.json, error)) << c.json;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
}

// Display frames of 1/60 s.
void frames(ParticleInstance& in, int n) {
    for (int i = 0; i < n; ++i) in.advance(1.0 / 60);
}

TEST(Particles, AnInstanceEmitsAgesAndStops) {
    ParticleInstance in(project(kSparks), {nullptr}, 7);
    frames(in, 1);
    EXPECT_EQ(in.alive(), 6u);  // the burst and one from the rate
    frames(in, 15);
    EXPECT_EQ(in.alive(), 5u + 16u);
    in.setEmittersOn(false);
    frames(in, 18);  // the burst is older than its half second now
    EXPECT_LT(in.alive(), 16u);
    frames(in, 30);
    EXPECT_EQ(in.alive(), 0u);
    in.reset();
    in.setEmittersOn(true);
    frames(in, 1);
    EXPECT_EQ(in.alive(), 6u);
}

TEST(Particles, AStalledFrameCatchesUpFourStepsAtMost) {
    ParticleInstance in(project(kSparks), {nullptr}, 7);
    in.advance(1.0);
    EXPECT_EQ(in.alive(), 5u + 4u);
}

TEST(Particles, ZonesMoveApartFromTheProject) {
    ParticleInstance in(project(kSparks), {nullptr}, 7);
    in.zone(0).x = 100;
    EXPECT_FLOAT_EQ(in.projectZone(0).x, 10);
    EXPECT_FLOAT_EQ(in.zone(0).x, 100);
}

}  // namespace
}  // namespace bw
