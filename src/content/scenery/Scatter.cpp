#include "content/scenery/Scatter.h"

#include "content/course/kit/TrackModels.h"
#include "content/scenery/Bobbing.h"
#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace {

/// An ornament that is ready to be shown.
struct Piece {
    MeshPtr Model;
    MeshPtr Foam;
    bool Floats;
};

struct Stock {
    std::vector<Piece> Specks, Near, Far;
    MaterialPtr Foam = Material::Make(Shading::Foam);
};

/// A line of ornaments beside the course.
struct Row {
    std::vector<Piece> Stock::*Pieces;
    float Z;
    float Wander;  ///< How far each may stray from the line.
    float Spacing; ///< On average.
    float Scale = 1;
    float Zigzag = 0; ///< How far they stand to either side of the line, by turns.
};

// The run camera looks to the left, which is +z, so that side is the fuller. Obstacles reach out to z = -5.7 and 6.5.
// clang-format off
constexpr Row Rows[]{
    {&Stock::Near,     4.8f, 0.3f,  2.4f, 1.18f, 1.35f},
    {&Stock::Specks,   4.9f, 0.2f,  4},
    {&Stock::Far,     10.8f, 1,     8},
    {&Stock::Far,     20,    3,    14.4f, 1.6f},
    {&Stock::Specks,  -2.1f, 0.15f, 4.5f},
    {&Stock::Near,    -4.4f, 0.3f,  4,    1.1f,  1.1f},
    {&Stock::Far,    -11.5f, 1,    12},
    {&Stock::Far,    -19,    3,    18,    1.6f},
};
// clang-format on

std::vector<Piece> Prepare(const std::vector<Ornament>& ornaments) {
    std::vector<Piece> pieces;
    for (const Ornament& ornament : ornaments)
        pieces.push_back({Mesh::Make(ornament.Model.Data()),
                          ornament.Foam > 0 ? Mesh::Make(FoamModel(ornament.Foam).Data()) : nullptr,
                          ornament.Stance == Ornament::Footing::Floats});
    return pieces;
}

void Show(SceneObject& spot, const Piece& piece, const MaterialPtr& foam) {
    if (piece.Foam)
        spot.Add<MeshRenderer>(piece.Foam, foam).CastShadows = false;
    // A floater has an object of its own, so that its foam lies still.
    SceneObject& body = piece.Floats ? spot.AddChild("Floater") : spot;
    auto& model = body.Add<MeshRenderer>(piece.Model);
    model.CastShadows = model.ReceiveShadows = false;
    if (piece.Floats) {
        auto& swell = body.Add<Bobbing>();
        swell.Rise = 0.03f;
        swell.Tilt = 3;
        swell.Period = Random::Cosmetic().Range(2.4f, 3.6f);
    }
}

void Strew(SceneObject& root, const Stock& stock, const Row& row, float length) {
    Random& random = Random::Cosmetic();
    const std::vector<Piece>& pieces = stock.*row.Pieces;
    const int count = int(length / row.Spacing);
    const float facingRunner = row.Z > 0 ? -112 : -70;

    // Each is drawn from the half that has waited longest, so that no two alike stand together.
    std::vector<const Piece*> queue;
    for (const Piece& piece : pieces)
        queue.insert(queue.begin() + random.Range(0, int(queue.size()) + 1), &piece);
    for (int i = 0; i < count; ++i) {
        const auto drawn = queue.begin() + random.Range(0, int(queue.size() + 1) / 2);
        std::rotate(drawn, drawn + 1, queue.end());

        const float x = (float(i) + random.Range(0.32f, 0.68f)) * length / float(count);
        const float z = row.Z + (i % 2 ? row.Zigzag : -row.Zigzag) + random.Range(-row.Wander, row.Wander);
        const float yaw = facingRunner + random.Range(-30.f, 30.f);
        SceneObject& spot = root.AddChild("Ornament", {x, WaterLevel, z}, Euler(0, yaw, 0));
        spot.SetLocalScale(Vector3{row.Scale * random.Range(0.9f, 1.08f)});
        Show(spot, *queue.back(), stock.Foam);
    }
}

} // namespace

Template::Builder Scatter(const Landscape& landscape, float length) {
    const Stock stock{Prepare(landscape.Specks), Prepare(landscape.Near), Prepare(landscape.Far)};
    return [stock, length](SceneObject& root) {
        for (const Row& row : Rows)
            Strew(root, stock, row, length);
    };
}
