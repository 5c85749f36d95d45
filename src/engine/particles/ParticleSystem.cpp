/*
 * Runs the emission and the lifetimes of particles on a clock of its own. Begin sets the start of
 * the first round on that clock, and each late frame advances it, emits what fell due in between
 * and removes what has outlived its time. Particles keep only the values drawn at birth; their
 * motion is not stepped here.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace {

float Draw(Random& random, Spread spread) {
    return random.Range(spread.Min, spread.Max);
}

} // namespace

void ParticleSystem::OnEnable() {
    if (PlayOnEnable)
        Begin();
}

void ParticleSystem::OnDisable() {
    // Begin does nothing while this is set, so it has to fall here for a system that is enabled
    // again to start anew.
    Emitting = false;
    Particles.clear();
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>())
        system->Begin();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>())
        system->Emitting = false;
}

bool ParticleSystem::IsAlive() const {
    return IsAliveItself() ||
           std::ranges::any_of(Owner().GetAllInChildren<ParticleSystem>(), &ParticleSystem::IsAliveItself);
}

void ParticleSystem::Begin() {
    if (Emitting || !IsActiveAndEnabled())
        return;
    Emitting = HasPlayed = true;
    FirstRound = Clock + StartDelay;
    // Without this, the first births after a restart would be strewn along the way from where the
    // last emission ended.
    LastPosition.reset();
}

void ParticleSystem::OnLateFrame() {
    const double before = Clock;
    Clock += Time::Delta();
    // A frame in which no time passes is skipped, which also keeps emitAt from dividing by zero.
    if (Emitting && Clock > before) {
        EmitBetween(before - FirstRound, Clock - FirstRound);
        // Tested after emitting, so the frame that crosses the end still lets out its share.
        // Equality goes on, because a burst due exactly at `Duration` falls into the next span.
        Emitting = Loops || Clock - FirstRound <= Duration;
    }
    std::erase_if(Particles, [&](const Particle& particle) { return Clock - particle.Born >= particle.Lifetime; });
    if (DestroyWhenDone && HasPlayed && !IsAlive())
        Owner().Destroy();
}

void ParticleSystem::EmitBetween(double from, double to) {
    // Births are spread along the object's way, so that a fast one leaves an even trail.
    const Vector3 position = Owner().Position();
    const Vector3 previous = LastPosition.value_or(position);
    LastPosition = position;
    const auto emitAt = [&](double time) {
        Emit(FirstRound + time, Lerp(previous, position, float((time - from) / (to - from))));
    };

    if (Rate > 0) {
        const double end = Loops ? to : std::min<double>(to, Duration);
        // Births lie on whole multiples of 1 / Rate whatever the frame length. At a Rate of 10,
        // the span from 0.25 to 0.42 gives n = 3 and 4, born at 0.3 and 0.4; the next span begins
        // with 5.
        for (double n = std::ceil(std::max(from, 0.0) * Rate); n < end * Rate; ++n)
            emitAt(n / Rate);
    }
    for (const Burst& burst : Bursts) {
        // The first round whose burst is not yet past. With a Time of 0.5 and a Duration of 2, a
        // span from 2.4 gives round 1, due at 2.5.
        const double round = Loops ? std::max(0.0, std::ceil((from - burst.Time) / Duration)) : 0;
        if (const double due = burst.Time + round * Duration; due >= from && due < to) {
            const int count = Random::Cosmetic().Range(burst.MinCount, burst.MaxCount + 1);
            for (int i = 0; i < std::min(count, MaxParticles); ++i)
                emitAt(due);
        }
    }
}

void ParticleSystem::Emit(double born, Vector3 source) {
    // At the limit new births are dropped; the living are never cut short.
    if (ParticleCount() >= MaxParticles)
        return;
    Random& random = Random::Cosmetic();
    const Quaternion axes = WorldSpace ? Owner().Rotation() : NoRotation;
    const Ray way = Shape.Draw(random);

    Particle& particle = Particles.emplace_back();
    particle.Born = born;
    particle.Lifetime = Draw(random, StartLifetime) * LifetimeMultiplier;
    particle.Source = WorldSpace ? source : Vector3{};
    particle.Axis = axes * Normalised(Shape.Direction);
    // In world space the object's turn and scale are worked in once, at birth. Otherwise they are
    // left out here, and Appear applies the object's present ones.
    particle.Offset = axes * (WorldSpace ? way.Origin * Owner().WorldScale() : way.Origin);
    particle.Velocity = axes * way.Direction * Draw(random, StartSpeed);
    particle.TumbleAxis = random.OnUnitSphere();
    particle.Size = Draw(random, StartSize);
    particle.Angle = Draw(random, StartAngle);
    particle.Spin = Draw(random, Spin);
    particle.Tint = DrawColor(random);
}

Color ParticleSystem::DrawColor(Random& random) const {
    if (!BlendStartColors || StartColors.size() < 2)
        return StartColors.empty() ? Colors::White : random.Pick(StartColors);
    // Stops one short of the last colour, so that its neighbour exists: with three colours it is 0
    // or 1.
    const int first = random.Range(0, int(StartColors.size()) - 1);
    return Lerp(StartColors[first], StartColors[first + 1], random.Value());
}
