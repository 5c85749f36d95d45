/*
 * Adds a glow in three steps: it filters the bright parts into a small image, blurs that to and
 * fro between two working images, and presents the picture together with the result. The source is
 * only read. The working images are made on first use, remade when the picture's size changes and
 * dropped when the effect is disabled.
 */
#include "engine/render/MobileBloom.h"

#include "engine/core/Console.h"
#include "engine/core/FatalError.h"
#include "engine/render/gl/CameraPass.h"

namespace {

constexpr int Reduction = 4;

// Turns a shader's FatalError into a warning, so that the game goes on without the glow.
bool ShadersCompile() {
    try {
        Program::Use("bloom", "BRIGHT");
        Program::Use("bloom", "BLUR");
        return true;
    } catch (const FatalError& refusal) {
        Console::Warning(refusal.what());
        return false;
    }
}

/// Runs the current program over `to`. It reads `from` at both offsets, given in texels, to either side.
void Filter(Program& program, const Framebuffer& from, const Framebuffer& to, Vector2 first, Vector2 second) {
    to.Whole().Bind();
    from.Colors().Bind(Unit::Picture);
    program.Set("_OffsetsA", first / Vector2(from.Size()));
    program.Set("_OffsetsB", second / Vector2(from.Size()));
    Program::FillViewport();
}

} // namespace

void MobileBloom::Apply(const Framebuffer& source, const Region& destination) {
    // Success is remembered; after a failure the effect switches itself off, so it does not try
    // again for every picture.
    supported = supported || ShadersCompile();
    if (!supported) {
        SetEnabled(false);
        return Present(source, destination);
    }
    // A 1080 x 1920 picture gives 270 x 480; the lower limit of 1 keeps tiny pictures from giving
    // an empty image.
    if (const glm::ivec2 size = glm::max(source.Size() / Reduction, 1); !tempRtA || tempRtA->Size() != size) {
        tempRtA = std::make_shared<Framebuffer>(size, Framebuffer::Planes::Color);
        tempRtB = std::make_shared<Framebuffer>(size, Framebuffer::Planes::Color);
    }

    // The filters must overwrite their target, not mix with it, so blending is off until the old
    // state is put back below.
    const bool blending = glIsEnabled(GL_BLEND);
    glDisable(GL_BLEND);
    Program& bright = Program::Use("bloom", "BRIGHT");
    bright.Set("_Parameter", Vector2(threshhold, intensity));
    Filter(bright, source, *tempRtB, {1, 1}, {1, -1});

    Program& blur = Program::Use("bloom", "BLUR");
    // Each round blurs across into A and then down into B, so the result is in B after one round
    // or two.
    for (int round = 0; round < (extraBlurry ? 2 : 1); ++round) {
        const float inner = 0.7f * blurWidth;
        const float outer = 2.4f * blurWidth;
        Filter(blur, *tempRtB, *tempRtA, {inner, 0}, {outer, 0});
        Filter(blur, *tempRtA, *tempRtB, {0, inner}, {0, outer});
    }
    SetCapability(GL_BLEND, blending);
    Present(source, destination, tempRtB.get());
}

void MobileBloom::OnDisable() {
    tempRtA.reset();
    tempRtB.reset();
}
