/*
 * Makes the particle systems that the effects are built from, with textures painted in code.
 * AddEmitter sets the material and the defaults, OneShot turns that into a single burst that
 * removes its object, and AddBurst puts such a burst on a child as a layer, which AddFlash and
 * AddShockwave refine. A later step overwrites values of an earlier one, so callers make their own
 * changes last. Materials are shared by picture: give a system another one rather than alter its
 * own.
 */
#include "content/effects/EffectKit.h"

#include "content/kit/Painter.h"
#include "content/sounds/Sounds.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>

using namespace Kit;

namespace Fx {
namespace {

Figure Spiky(int points, float outer, float inner) {
    // Growing the outline by 3 units takes an outer radius of 44 to 47, within the 50 from the
    // centre to the edge.
    return Polygon(StarOutline(points, outer, inner)).Grown(3);
}

/// On a square of 100 units.
void Paint(Painter& painter, Picture picture) {
    constexpr Color White = Colors::White;
    constexpr Color Shade = Hex(0xD9DCF2);
    // The pictures are mostly white, so that StartColors can tint them. A picture without a case
    // here would paint nothing.
    switch (picture) {
    case Picture::Drop:
        painter.Fill(Disc(46), White);
        break;
    case Picture::Puff: {
        const Figure puff = Disc(21).At(0, 25).Around(6) | Disc(28);
        // The shifted disc leaves a rim of the shade on the side away from its offset.
        painter.Fill(puff, Shade).Fill(puff & Disc(46).At(-6, 14), White);
        break;
    }
    case Picture::Glow:
        painter.Blur(Disc(28), White, 40);
        break;
    case Picture::Halo:
        painter.Blur(Disc(32).Edge(12), White, 24);
        break;
    case Picture::Ring:
        painter.Fill(Disc(44).Edge(7), White);
        break;
    case Picture::Star:
        painter.Fill(Spiky(5, 38, 18).Grown(6), Hex(0xD9925C)).Fill(Spiky(5, 37, 17), White);
        break;
    case Picture::Twinkle:
        painter.Fill(Spiky(4, 44, 15), White);
        break;
    case Picture::Paper:
        painter.Fill(Slab(96, 96, 12), White);
        break;
    case Picture::Pow:
        painter.Fill(Spiky(9, 45, 27), Hex(0xFF5A36)).Fill(Spiky(9, 37, 22), Yellow).Fill(Spiky(9, 21, 13), White);
        break;
    }
}

MaterialPtr MaterialOf(Picture picture) {
    return Resources::Shared<Material>(fmt::format("Materials/Particles/{}", ToString(picture)), [=] {
        // Ring and Pow get 256 pixels a side and the others 80, as their hard edges are shown
        // large.
        const bool large = picture == Picture::Ring || picture == Picture::Pow;
        Painter painter(100, 100, large ? 2.56f : 0.8f);
        Paint(painter, picture);
        const MaterialPtr material = Material::Make(Shading::Unlit, Colors::White, Blend::Alpha);
        material->MainTexture = Texture::Make(painter.Finish());
        // Paper tumbles and some rings lie flat, so their backs can come into view.
        material->TwoSided = true;
        return material;
    });
}

} // namespace

ParticleSystem& AddEmitter(SceneObject& object, Picture picture) {
    auto& particles = object.Add<ParticleSystem>();
    particles.Mat = MaterialOf(picture);
    particles.CastShadows = false;
    // A halo is open in the middle, so it can lie in front of what it surrounds, where the floor does not cut it.
    particles.Round = picture == Picture::Puff || picture == Picture::Halo;
    // Things of a cartoon shrink away rather than fade.
    particles.SizeOverLife = Curve::Smooth({{0, 0.4f}, {0.12f, 1}, {0.6f, 0.85f}, {1, 0}});
    return particles;
}

ParticleSystem& OneShot(SceneObject& root, Picture picture, int count) {
    ParticleSystem& particles = AddEmitter(root, picture);
    particles.Duration = 0.1f;
    particles.Bursts = {{0, count, count}};
    // Takes the object's children with it, so the end of this system is the end of the whole
    // effect.
    particles.DestroyWhenDone = true;
    return particles;
}

ParticleSystem& AddBurst(SceneObject& root, Picture picture, int count, float delay) {
    ParticleSystem& particles = OneShot(root.AddChild(std::string(ToString(picture))), picture, count);
    // Undoes what OneShot set, so that a layer which finishes early removes nothing.
    particles.DestroyWhenDone = false;
    particles.StartDelay = delay;
    // Layers are drawn in the order they are added, whichever is nearer.
    particles.SortOrder = int(root.Children().size());
    return particles;
}

ParticleSystem& AddFlash(SceneObject& root, Picture picture, Color tint, float size, float seconds, float delay) {
    ParticleSystem& flash = AddBurst(root, picture, 1, delay);
    flash.StartSpeed = 0;
    flash.StartSize = size;
    flash.StartLifetime = seconds;
    flash.StartAngle = {0, 360};
    flash.StartColors = {tint};
    flash.SizeOverLife = Curve::Smooth({{0, 0.45f}, {0.25f, 1}, {0.6f, 0.85f}, {1, 0}});
    return flash;
}

ParticleSystem& AddShockwave(SceneObject& root, Color tint, float size, float seconds, float delay) {
    ParticleSystem& ring = AddFlash(root, Picture::Ring, tint, size, seconds, delay);
    // The ring grows to its full size instead of shrinking away, so it needs the fade below to
    // vanish. A size of 2 starts at 0.3 and passes 1.44 at 35% of its life.
    ring.SizeOverLife = Curve::Smooth({{0, 0.15f}, {0.35f, 0.72f}, {1, 1}});
    ring.ColorOverLife = Gradient::Fade(0.02f, 0.45f);
    return ring;
}

ParticleSystem& Fling(ParticleSystem& particles, float speed, Spread size, Spread lifetime) {
    // The speed given is the upper limit: 5.5 makes a range of about 3 to 5.5.
    particles.StartSpeed = {speed * 0.55f, speed};
    particles.StartSize = size;
    particles.StartLifetime = lifetime;
    particles.StartAngle = {0, 360};
    particles.Spin = {-240, 240};
    particles.Drag = 3.5f;
    return particles;
}

void AddSound(ParticleSystem& oneShot, Sound sound, bool atOnce) {
    Sounds::AddNode(oneShot.Owner(), sound).PlayOnStart = atOnce;
    // The object has to outlast whichever take is played, so the longest counts: a Duration of 0.1
    // s with takes of 0.8 and 1.2 s becomes 1.2 s. This suits systems fed by a burst, as a Rate
    // would go on emitting for the longer Duration.
    for (const AudioClipPtr& take : Sounds::Takes(sound))
        oneShot.Duration = std::max(oneShot.Duration, take->Length());
}

} // namespace Fx
