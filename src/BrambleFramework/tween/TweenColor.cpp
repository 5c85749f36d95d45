/*
 * Blends the tint of the graphics on and below an element through a ring of colours. Prepare
 * gathers the graphics, which Apply, Finish and Read then rely on. Paint skips a graphic that has
 * gone since.
 */
#include "BrambleFramework/tween/TweenColor.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "engine/ui/graphics/Graphic.h"

#include <cmath>

Tween& TweenColor::Set(const std::vector<Color>& colors) {
    Colors.clear();
    for (Color color : colors)
        Colors.push_back(Pack(color));
    return Enable();
}

bool TweenColor::Prepare() {
    const std::vector<Graphic*> graphics = Element->GetAllInChildren<Graphic>();
    Gfx.assign(graphics.begin(), graphics.end());
    // Apply divides by Length, so it must be above 0.
    if (!Gfx.empty() && Colors.size() >= 2 && Length > 0)
        return true;
    LogWrap::LogError(
        "Invalid settings on TweenColor - requires a Graphic component, at least 2 colors, and a tween length > 0");
    return false;
}

void TweenColor::Apply(float time) {
    // With 3 colours and a Length of 3, time 2.5 gives place 2.5, which is halfway from colour 2
    // back to colour 0.
    const float place = std::fmod(time, Length) / Length * float(Colors.size());
    CurrIdx = std::size_t(place) % Colors.size();
    NextIdx = (CurrIdx + 1) % Colors.size();
    Paint(Lerp(Unpack(Colors[CurrIdx]), Unpack(Colors[NextIdx]), place - std::floor(place)));
}

void TweenColor::Finish() {
    // At a time equal to Length, Apply would already have wrapped round to the first colour.
    Paint(Unpack(Colors.back()));
}

void TweenColor::Paint(Color color) {
    for (const Ref<Graphic>& graphic : Gfx)
        if (graphic)
            graphic->Tint = color;
}

Tween::Readout TweenColor::Read() const {
    const Color32 tint = Pack(Gfx.front() ? Gfx.front()->Tint : ::Colors::Clear);
    return {std::to_string(CurrIdx), std::to_string(NextIdx),
            Format("RGBA({0}, {1}, {2}, {3})", tint.R, tint.G, tint.B, tint.A)};
}
