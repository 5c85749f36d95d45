/*
 * Sets up a still life of track, water and sample shapes in varied materials, and photographs it
 * from three sides with the studio's camera. The builders go through Place, which makes one object
 * with one mesh for a shape. Shoot builds everything first, lets a second pass, adds bloom unless
 * low detail was asked for, and puts the three views on one sheet.
 */
#include "ContactSheet.h"
#include "Studio.h"
#include "Subject.h"
#include "content/kit/Solids.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MobileBloom.h"

using namespace Kit;

namespace {

constexpr float WaterLevel = -1.6f;

// Returns the renderer so that the caller can go on to turn its owner. Without a material the
// renderer gets an empty pointer.
MeshRenderer& Place(const Shape& shape, Vector3 position, MaterialPtr material = {}) {
    SceneObject& object = SceneObject::Create("Sample");
    object.SetPosition(position);
    return object.Add<MeshRenderer>(Mesh::Make(shape.Data()), std::move(material));
}

/// A disc whose v runs from 0 at one radius to 1 at the other.
Shape FoamRing(float inner, float outer) {
    MeshData ring = Lathe({{outer, 0}, {inner, 0}}, 20).Data();
    // The ring is flat and centred on the origin, so a vertex's length is its radius. Between 0.6
    // and 1.5, a radius of 1.05 gives 0.5. It has to be worked out before the ring is moved.
    for (Vertex& vertex : ring.Vertices)
        vertex.Uv.y = InverseLerp(inner, outer, glm::length(vertex.Position));
    return Shape(ring);
}

void BuildTrack() {
    const Shape water = Decal({{-200, -200}, {200, -200}, {200, 200}, {-200, 200}});
    Place(water, {0, WaterLevel, 0}, Material::Make(Shading::Water, Hex(0x1FB6E8)));
    // The slab is 0.5 high and centred at -0.25, which puts its top at height 0, where the samples
    // stand. The edge strip rises 0.06 above it and is mirrored to the other side.
    const Shape tile{RoundedBox({1.96f, 0.5f, 2.3f}, 0.1f).Painted(Hex(0xFFF7EA)).Glossy(0.2f).At(0, -0.25f, 0),
                     RoundedBox({1.98f, 0.6f, 0.3f}, 0.13f)
                         .Painted(Hex(0x4D7CFE))
                         .Glossy()
                         .At(0, -0.24f, 1.25f)
                         .Mirrored(Axis::Forward),
                     Cylinder(0.4f, 1.5f).Painted(Hex(0x4D7CFE)).At(0, -1.2f, 0)};
    // Lays 32 tiles, from -4 to 58. They are 1.96 wide at a spacing of 2, which leaves a narrow
    // gap.
    for (float x = -4; x < 60; x += 2)
        Place(tile, {x, 0, 0});
}

void BuildSamples() {
    const Shape ball = Sphere(0.32f, 16).Glossy();
    // The height equals the ball's radius, so the first ball touches the track. The others climb
    // away from it, and the fifth is at 3.6, 1.12, -0.65.
    Vector3 position{0, 0.32f, 0.75f};
    for (const Color paint : {Hex(0xFFC93C), Hex(0x3DD16F), Hex(0xFFD2B0), Hex(0x2B2D5C), Colors::White}) {
        Place(ball.Painted(paint), position);
        position += Vector3(0.9f, 0.2f, -0.35f);
    }
    Place(Capsule({0, 0.25f, 0}, {0, 0.8f, 0}, 0.25f).Painted(Hex(0xFF5C7A)).Glossy(0.4f), {0, 0, -0.4f});
    // Encloses the capsule above: that reaches from 0 to 1.05 in height, and the bubble from -0.15
    // to 1.25.
    Place(Sphere(0.7f, 24), {0, 0.55f, -0.4f}, Material::Make(Shading::Bubble, Hex(0x45D4F0)));

    const Shape bar = Capsule({0, 0, -1.6f}, {0, 0, 1.6f}, 0.22f).Painted(Hex(0xFF4757)).Glossy();
    Place(bar.Striped(Colors::White, {1, 0, 1}, 0.3f), {6, 0.9f, 0}).Owner().SetRotation(Euler(0, 25, 0));
    Place(RoundedBox(Vector3(1.3f), 0.2f, 3).Painted(Hex(0xFFC93C)).Glossy(), {9.5f, 2, 0});
    for (const Vector3 afloat : {Vector3(4, WaterLevel, 2.9f), Vector3(9, WaterLevel, -3.4f)}) {
        Place(Torus(0.55f, 0.22f).Painted(Hex(0xFF5C7A)).Segmented(Colors::White, 8).Glossy(),
              afloat + 0.06f * Axis::Up);
        // Raised 0.02 above the water, so that the two flat surfaces do not coincide.
        Place(FoamRing(0.6f, 1.5f), afloat + 0.02f * Axis::Up, Material::Make(Shading::Foam));
    }

    LineRenderer& beam = SceneObject::Create("Beam").Add<LineRenderer>();
    beam.Points = {{7, 3, 3}, {4, 0, 0.6f}};
    beam.StartColor = beam.EndColor = Hex(0xFF4757, 0.8f);
}

void Shoot(Studio& studio) {
    BuildTrack();
    BuildSamples();
    studio.RunSeconds(1);
    if (!studio.Asked().LowDetail)
        studio.Lens().Owner().Add<MobileBloom>();

    ContactSheet sheet(3);
    const auto add = [&](const char* label, Vector3 from, Vector3 at, float fieldOfView) {
        studio.Aim(from, at, fieldOfView);
        // Comes after Aim, which sets a shadow distance of its own: about 8.3 for the close view.
        // A fixed 24 gives the three views the same reach.
        studio.Lens().ShadowDistance = 24;
        sheet.Add(label, studio.Photograph(studio.Asked().Width, studio.Asked().Height));
    };
    add("From above", {-3.5f, 5.5f, -1.2f}, {2, 0, 0}, 60);
    add("From the side", {-3, 2, -4}, {3, 0.8f, 0}, 60);
    add("Close", {-2.5f, 2.2f, 1.8f}, {0.8f, 0.4f, 0}, 45);
    studio.Save("shading", sheet.Compose());
}

const Subject Samples("shading", "Samples of the light, the shadows and every kind of material", Shoot);

} // namespace
