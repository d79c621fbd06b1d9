/*
 * Runs particle emitters and single particles in a headless application and checks how many
 * particles appear, when emitting ends and when a particle is destroyed. The fixture builds an
 * emitter whose particles land under a separate holder object, so a test counts them as children
 * of that holder. A test sets its values, lets the application run for a while and then compares
 * counts and callback tallies. The time scale is shared engine state, so it is put back after a
 * test.
 */
#include "engine/assets/Prefab.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "util/particles/CustomParticleController.h"
#include "util/particles/CustomParticleEmitterController.h"
#include "util/particles/IntervalParticleEmitter.h"

#include <gtest/gtest.h>

#include <memory>

namespace Brambly::Systems::Particles {
namespace {

class ParticleTest : public ::testing::Test {
protected:
    // The scale would otherwise leak from the zero-scale test into the next one; TearDown runs
    // even when an assertion has failed.
    void TearDown() override { Engine::Time::SetTimeScale(1.0f); }

    // Returns the emitter unstarted, so a test can still set start values and callbacks. A
    // negative lifeTime means endless. The default particleLife of 100 outlasts the longest test,
    // which runs for under 7 seconds, so no particle dies of age and the counts can only grow.
    CustomParticleEmitterController* MakeEmitter(float lifeTime, int rate, float particleLife = 100.0f) {
        Engine::GameObject* object = Engine::GameObject::Create("Emitter");
        holder = Engine::GameObject::Create("Holder");
        auto* emitter = object->AddComponent<CustomParticleEmitterController>();
        emitter->particleTemplate = std::make_shared<Engine::Prefab>("Bubble", [](Engine::GameObject& root) {
            root.AddComponent<Engine::Image>();
            root.AddComponent<CustomParticleController>();
        });
        emitter->particlesHolder = &holder->transform();
        emitter->emitterLifeTime = lifeTime;
        emitter->particlesPerSecond = rate;
        emitter->particlesLifeTime = particleLife;
        emitter->onFinished = [this] { ++finished; };
        return emitter;
    }
    // Needs MakeEmitter first, because holder is null until then.
    int Particles() const { return holder->transform().childCount(); }

    // Declared before the other members, so the application exists before a test creates objects
    // in it.
    Engine::Application app{Engine::ApplicationOptions::Headless(0.02)};
    Engine::GameObject* holder = nullptr;
    int finished = 0;
};

TEST_F(ParticleTest, EndlessEmitterEmitsUntilStoppedAndNeverFinishes) {
    CustomParticleEmitterController* emitter = MakeEmitter(-1.0f, 10);
    emitter->StartEmit();
    app.RunFor(2.0);
    const int afterTwo = Particles();
    EXPECT_GT(afterTwo, 0);
    app.RunFor(2.0);
    EXPECT_GT(Particles(), afterTwo);
    emitter->StopEmit();
    const int stopped = Particles();
    app.RunFor(1.0);
    EXPECT_EQ(Particles(), stopped) << "existing particles live on, no new ones come";
    EXPECT_EQ(finished, 0);
}

TEST_F(ParticleTest, LimitedEmitterStopsAndFinishesOnce) {
    // Emits for 0.5 seconds; the run of 1.0 goes well past that end, and the second run shows that
    // nothing restarts or reports again.
    CustomParticleEmitterController* emitter = MakeEmitter(0.5f, 20);
    emitter->StartEmit();
    app.RunFor(1.0);
    EXPECT_FALSE(emitter->IsEmitting());
    EXPECT_EQ(finished, 1);
    const int count = Particles();
    EXPECT_GT(count, 0);
    app.RunFor(1.0);
    EXPECT_EQ(Particles(), count);
    EXPECT_EQ(finished, 1);
}

TEST_F(ParticleTest, OnStartRunsOncePerRegistrationEvenWithoutSpawning) {
    CustomParticleEmitterController* emitter = MakeEmitter(-1.0f, 0);
    int started = 0;
    emitter->onStart = [&started] { ++started; };
    emitter->StartEmit();
    app.RunFor(1.0);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Particles(), 0) << "a rate of 0 spawns nothing";
    // Registers again before the restart. The total of 2 means one call per registration, although
    // the emitter already ran once.
    emitter->onStart = [&started] { ++started; };
    emitter->StopEmit();
    emitter->StartEmit();
    app.RunFor(0.5);
    EXPECT_EQ(started, 2);
}

TEST_F(ParticleTest, TimeScaleZeroNeitherSpawnsNorAges) {
    CustomParticleEmitterController* emitter = MakeEmitter(0.5f, 20);
    int started = 0;
    emitter->onStart = [&started] { ++started; };
    Engine::Time::SetTimeScale(0.0f);
    emitter->StartEmit();
    app.RunFor(2.0);
    // With scaled time standing still even the start callback waits, so the full 0.5 seconds of
    // emitting are still ahead when the scale returns to 1.
    EXPECT_EQ(Particles(), 0);
    EXPECT_EQ(emitter->ElapsedEmitterTime(), 0.0f);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(finished, 0);
    Engine::Time::SetTimeScale(1.0f);
    app.RunFor(1.0);
    EXPECT_GT(Particles(), 0);
    EXPECT_EQ(finished, 1);
}

TEST_F(ParticleTest, ParticleWithoutPhasesKeepsItsLookAndGoesAfterItsLifetime) {
    CustomParticleEmitterController* emitter = MakeEmitter(-1.0f, 50, 0.5f);
    // The two numbers of a pair are equal, which leaves one exact value to compare with later.
    emitter->emitStartAlpha = {0.6f, 0.6f};
    emitter->emitStartScale = {0.5f, 0.5f};
    emitter->emitStartPosX = {10.0f, 10.0f};
    emitter->StartEmit();
    // Two steps at rate 50 give a particle or more of nearly the same age before emitting stops.
    app.Step();
    app.Step();
    emitter->StopEmit();
    ASSERT_GT(Particles(), 0);
    Engine::GameObject& particle = holder->transform().GetChild(0).gameObject();
    // Turns false once the object is destroyed. The plain reference above must not be used after
    // that, so the look is checked at 0.3 seconds, before the life of 0.5 ends, and the handle at
    // 0.7.
    const Engine::Ref<Engine::GameObject> handle(particle);
    app.RunFor(0.3);
    EXPECT_FLOAT_EQ(particle.GetComponent<Engine::Image>()->alpha(), 0.6f);
    EXPECT_FLOAT_EQ(particle.transform().localScale().x, 0.5f);
    app.RunFor(0.4);
    EXPECT_FALSE(handle);
}

TEST_F(ParticleTest, FadesRiseAndFallWithinTheirTargets) {
    Engine::GameObject* object = Engine::GameObject::Create("Particle");
    auto* image = object->AddComponent<Engine::Image>();
    image->SetAlpha(0.0f);
    auto* particle = object->AddComponent<CustomParticleController>();
    particle->lifeTime = 1.0f;
    particle->fadeInTime = 0.2f;
    particle->fadeInTo = 0.8f;
    particle->fadeOutTime = 0.4f;
    particle->fadeOutTo = 0.1f;
    particle->growUpTime = 0.2f;
    particle->growUpScaleTo = {2.0f, 2.0f, 2.0f};
    const Engine::Ref<Engine::GameObject> handle(object);
    // The checks fall at 0.1 (fading in), 0.4 (fade-in of 0.2 done), 0.85 (inside the last 0.4 of
    // a life of 1.0) and 1.15 (gone).
    app.RunFor(0.1);
    EXPECT_GT(image->alpha(), 0.1f);
    EXPECT_LT(image->alpha(), 0.8f);
    app.RunFor(0.3);
    EXPECT_FLOAT_EQ(image->alpha(), 0.8f);
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 2.0f);
    app.RunFor(0.45);
    EXPECT_LT(image->alpha(), 0.8f);
    EXPECT_GE(image->alpha(), 0.1f);
    app.RunFor(0.3);
    EXPECT_FALSE(handle);
}

TEST_F(ParticleTest, IntervalEmitterFiresAtARateInRangeAndStopsWithItsComponent) {
    // The rate of 1 lies outside the range 5 to 7 set below, so the checks prove that the interval
    // component replaced it.
    CustomParticleEmitterController* emitter = MakeEmitter(0.2f, 1);
    auto* interval = emitter->gameObject().AddComponent<IntervalParticleEmitter>();
    interval->emitter = emitter;
    interval->_forceFirstEmitOnAwake = true;
    interval->_minTimeUntilNextEmit = 1.0f;
    interval->_maxTimeUntilNextEmit = 1.5f;
    interval->_minParticlesPerSecond = 5;
    interval->_maxParticlesPerSecond = 7;
    app.Step();
    EXPECT_TRUE(emitter->IsEmitting());
    EXPECT_GE(emitter->particlesPerSecond, 5);
    EXPECT_LE(emitter->particlesPerSecond, 7);
    // The burst lasts 0.2 seconds and the next is at least 1.0 away, so this point lies between
    // two bursts.
    app.RunFor(0.8);
    const int firstBurst = Particles();
    EXPECT_GT(firstBurst, 0);
    EXPECT_FALSE(emitter->IsEmitting());
    app.RunFor(2.0);
    EXPECT_GT(Particles(), firstBurst) << "fired again after its interval";
    Engine::Object::Destroy(interval);
    // Lets a burst that was already running finish before the count is taken; the 3.0 seconds
    // after it are twice the longest interval.
    app.RunFor(0.8);
    const int last = Particles();
    app.RunFor(3.0);
    EXPECT_EQ(Particles(), last);
}

}
}
