/*
 * Draws world items and screen lists with OpenGL. An item with a model goes through DrawMesh,
 * which picks a program by material and places the mesh with DrawPlaced; an item without one, and
 * a screen list, go through DrawBatches, one draw for each run of equal style. Blending, depth and
 * culling are global state that is left as the last draw set it, so each path sets what it relies
 * on.
 */
#include "engine/render/gl/Triangles.h"

#include "engine/render/Screen.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/Ripples.h"

#include <fmt/format.h>

namespace {

/// How much of its alpha a colour takes away from what lies behind it.
float Covering(Blend mix) {
    // With the blend function of SetBlending, an output alpha of 0 keeps all that is behind, so
    // the colour is added to it. At 1, a colour of alpha 0.25 leaves 0.75 of it.
    return mix == Blend::Additive ? 0 : 1;
}

// Scales the alpha alone, as the shaders multiply the colour by it later.
Color Faded(Color tint, float opacity) {
    return {tint.R, tint.G, tint.B, tint.A * opacity};
}

Program& UseProgramFor(const DrawItem& item, std::string_view shadowMacro) {
    // Indexed by the value of Shading, so the order must follow that enum.
    constexpr std::array ShadingMacros{"LIT", "UNLIT", "WATER", "FOAM", "BUBBLE"};
    const Material& material = *item.Surface;
    const bool isWater = material.Shade == Shading::Water;
    const bool onWater = isWater || material.Shade == Shading::Foam;
    // Water shows cast shadows alone.
    const bool shadowed =
        item.ReceivesShadows && (isWater ? shadowMacro == "SHADOW_MAP" : material.Shade == Shading::Lit);
    // The water's own paint is worked out as it is drawn, so the mesh's would only make a second, identical program.
    const std::string_view paint = onWater                 ? ""
                                   : material.MainTexture  ? "TEXTURED"
                                   : item.Model->IsPlain() ? "PLAIN"
                                                           : "";
    // An unused feature leaves its place empty: a lit, skinned, textured, opaque mesh without
    // shadows gives LIT, SKINNED and TEXTURED, then two blanks.
    return Program::Use(onWater ? "water" : "surface",
                        fmt::format("{} {} {} {} {}", ShadingMacros[std::size_t(material.Shade)],
                                    item.Skin.empty() ? "" : "SKINNED", paint,
                                    material.IsSeeThrough() ? "SEE_THROUGH" : "", shadowed ? shadowMacro : ""));
}

void DrawMesh(const DrawItem& item, const View& view, const ReceivedShadows& shadows) {
    const Material& material = *item.Surface;
    if (material.Shade == Shading::Water)
        RippleTexture().Bind(Unit::Picture);
    else if (material.MainTexture)
        GpuTexture::Of(*material.MainTexture).Bind(Unit::Picture);

    Program& program = UseProgramFor(item, shadows.Macro);
    if (!shadows.Blobs.empty())
        program.Set("Blobs", shadows.Blobs);
    // A solid keeps its full tint, because its fade comes from the blend constant below.
    program.Set("Tint", material.IsSeeThrough() ? Faded(material.Tint, item.Opacity) : material.Tint);
    program.Set("Emission", material.Emission);
    program.Set("UvPlacement", Vector4(material.Tiling, material.Offset));
    program.Set("Handling", Vector4(Covering(material.Mix), material.Fogged, material.TwoSided, 0));
    // One pass is enough here. See-through surfaces test depth but do not write it, so they never
    // hide what is drawn after them.
    if (material.IsSeeThrough() || item.Opacity >= 1) {
        SetBlending(material.IsSeeThrough());
        SetDepthUse(true, !material.IsSeeThrough());
        return DrawPlaced(program, item, view.Position);
    }
    // A faded solid: its nearest surface first, in depth alone, so that its own far side stays hidden.
    SetBlending(false);
    SetDepthUse(true, true);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    DrawPlaced(program, item, view.Position);
    // The mask must be lifted before the second pass, or that pass and later draws would leave no
    // colour.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The same program, whose colours are opaque, blended by a constant in place of their alpha.
    SetCapability(GL_BLEND, true);
    // An opacity of 0.25 gives a quarter of the mesh's colour and three quarters of what is there.
    // The next SetBlending puts the usual function back.
    glBlendColor(0, 0, 0, item.Opacity);
    glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
    // The nearest surface now meets its own depth and passes, since SetDepthUse compares with
    // GL_LEQUAL; whatever lies farther fails.
    SetDepthUse(true, false);
    DrawPlaced(program, item, view.Position);
}

// A field wins over a picture when a style has both, as they share one texture unit.
void ApplyStyle(const DrawStyle& style, const Matrix4& toClip, Color tint) {
    const FieldStyle& shapes = style.Shapes;
    if (shapes.Field || style.Picture)
        (shapes.Field ? GpuTexture::Of(*shapes.Field) : GpuTexture::Of(*style.Picture)).Bind(Unit::Picture);
    Program& program = Program::Use("list", shapes.Field ? "FIELD" : style.Picture ? "TEXTURED" : "");
    program.Set("ToClip", toClip);
    program.Set("Tint", tint);
    program.Set("Covering", Covering(style.Mix));
    if (shapes.Field) {
        program.Set("Edges",
                    Vector4(0.5f - shapes.Thickness, shapes.OutlineWidth, shapes.Softness, shapes.Field->Slope()));
        program.Set("OutlineColor", shapes.OutlineColor);
    }
    // Additive and ordinary blending use the same function and differ only in the Covering value.
    SetBlending(style.Mix != Blend::Opaque);
}

// A batch ends where the next begins, and the last at the end of the indices: starts of 0, 6 and
// 18 among 30 indices give 0 to 6, 6 to 18 and 18 to 30. The caller's `prepare` sets depth or
// scissor just before each draw.
template <class Prepare>
void DrawBatches(const DrawList& list, const Matrix4& toClip, Color tint, Prepare prepare) {
    const GpuMesh& mesh = GpuMesh::Of(list);
    const auto& batches = list.Batches();
    glDisable(GL_CULL_FACE);
    for (std::size_t i = 0; i < batches.size(); ++i) {
        ApplyStyle(batches[i].Style, toClip, tint);
        prepare(batches[i].Style);
        mesh.Draw(batches[i].FirstIndex, i + 1 < batches.size() ? batches[i + 1].FirstIndex : list.Indices().size());
    }
}

} // namespace

void SetBlending(bool blend) {
    SetCapability(GL_BLEND, blend);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// OpenGL writes no depth while the test is off, so `write` counts only together with `test`.
void SetDepthUse(bool test, bool write) {
    SetCapability(GL_DEPTH_TEST, test);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(write);
}

void DrawPlaced(Program& program, const DrawItem& item, Vector3 eye) {
    std::vector<Matrix4> matrices = item.Skin.empty() ? std::vector{item.Placement} : item.Skin;
    // Taking the eye from the translation keeps the numbers small, where floats are precise: a
    // mesh at 10000.5 seen from 10000 is placed at 0.5.
    for (Matrix4& matrix : matrices)
        matrix[3] -= Vector4(eye, 0);
    program.Set("Placements", matrices);

    SetCapability(GL_CULL_FACE, !item.Surface->TwoSided);
    // A mirroring placement, such as a scale of (-1, 1, 1), has a negative determinant and turns
    // the winding round. Without the switch, culling would remove the near sides.
    glFrontFace(glm::determinant(glm::mat3(item.Placement)) < 0 ? GL_CCW : GL_CW);
    GpuMesh::Of(*item.Model).Draw();
}

void DrawInWorld(const DrawItem& item, const View& view, const ReceivedShadows& shadows) {
    if (item.Model)
        return DrawMesh(item, view, shadows);
    DrawBatches(*item.List, view.WorldToClip(), Faded(item.Surface->Tint, item.Opacity),
                [](const DrawStyle& style) { SetDepthUse(!style.OnTop, style.Mix == Blend::Opaque); });
}

void DrawOnScreen(const DrawList& list, const Region& screen) {
    const Vector2 size = Screen::Size();
    Matrix4 toClip = glm::ortho(0.f, size.x, 0.f, size.y);
    // Flattens depth, so that no z in the list can fall outside the near and far planes.
    toClip[2].z = 0;
    screen.Bind();
    SetDepthUse(false, false);
    DrawBatches(list, toClip, Colors::White, [&](const DrawStyle& style) {
        const Rect pixels = style.Scissor.value_or(Rect{{0, 0}, size});
        // Works in fractions of the screen, so a scissor fits a region of another size. On a width
        // of 1920, pixels 480 to 2400 become 0.25 to 1 after clamping.
        const Region shown = screen.Part({glm::max(pixels.Min / size, 0.f), glm::min(pixels.Max / size, 1.f)});
        glScissor(shown.Origin.x, shown.Origin.y, shown.Size.x, shown.Size.y);
    });
}
