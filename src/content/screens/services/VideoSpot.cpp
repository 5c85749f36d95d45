/*
 * Builds the animated spot shown on the video card, entirely out of painted figures. The builder
 * puts a VideoCard and a VideoSpot on one root, then the Add functions create the scene's parts
 * and append closures to the spot's list. On each frame the spot passes the card's elapsed seconds
 * to those closures, which work out position, tilt, scale or sound from that time alone. Parts are
 * added from back to front: sky, clouds, sea and skiff, words, and then the controls.
 */
#include "BrambleFramework/audio/AudioWrap.h"
#include "content/Curves.h"
#include "content/kit/Painter.h"
#include "content/kit/Tints.h"
#include "content/screens/kit/Dialog.h"
#include "content/screens/kit/Sprites.h"
#include "content/screens/services/ServiceScreens.h"
#include "content/sounds/Sounds.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/RawImage.h"
#include "platform/ads/VideoCard.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Kit;

namespace {

// This is 18 wave lengths of 280, so a band shows a whole number of repeats.
constexpr float SeaWidth = 5040; ///< Enough for the widest screen.
constexpr float WaveLength = 280;

/// Poses the parts of the spot by the card's clock, since tweens stand still with the game behind it.
class VideoSpot : public Component {
public:
    using Pose = std::function<void(float seconds)>;

    std::vector<Pose> Poses;

private:
    // Applies whatever is already in the list at once, without waiting for the first frame.
    void OnCreate() override { OnFrame(); }

    void OnFrame() override {
        // Poses run in the order they were added. The card is looked up on the spot's own object,
        // so both components must sit on the same one.
        for (const Pose& pose : Poses)
            pose(Owner().Get<VideoCard>()->Elapsed());
    }
};

/// From 0 to 1 with an overshoot, beginning at `start`.
float Arrival(float seconds, float start, float length = 0.4f) {
    // The clamp holds the curve at its ends before the start and after the length has passed. With
    // a start of 0.5 and a length of 0.4, 0.7 seconds gives 0.5 on the curve.
    return Curves::Overshoot()->Curve.Evaluate(std::clamp((seconds - start) / length, 0.f, 1.f));
}

void Tilt(SceneObject& part, float degrees) {
    part.SetLocalRotation(Euler(0, 0, degrees));
}

// Gives the sound a source of its own on the spot's object, so that the closure's reference lasts
// as long as the spot and sounds may overlap.
void SoundAt(VideoSpot& spot, Sound sound, float start) {
    AudioSource& source = spot.Owner().Add<AudioSource>();
    source.Group = Sounds::Bank().GrpUI;
    spot.Poses.push_back([&source, sound, start, played = false](float t) mutable {
        // The exchange is reached only once the start has passed, and returns the old flag. The
        // first such frame therefore plays the sound and later ones find it already played.
        if (t > start && !std::exchange(played, true))
            AudioWrap::Play(AudCat::Sfx, &source, Sounds::Get(sound));
    });
}

void PopAt(VideoSpot& spot, SceneObject& part, float start, Sound sound) {
    SoundAt(spot, sound, start);
    // The scale is set anew each frame, so another scale given to the part would be lost. Before
    // the start it is held at the curve's beginning, which keeps the part out of sight.
    spot.Poses.push_back([&part, start](float t) { part.SetLocalScale(Vector3(Arrival(t, start))); });
}

TexturePtr MakeWave() {
    // The value is negative under the crest line and positive above it. The line's slope reaches
    // 22 * 2 * pi / 280, about 0.49, which makes the gradient up to 1.12 long; 0.9 brings it back
    // to about 1 there, so the edge stays evenly soft.
    const Figure water([](Vector2 p) { return (p.y - 22 * std::cos(p.x / WaveLength * 2 * glm::pi<float>())) * 0.9f; });
    // The picture is exactly one wave wide, so its left and right edges join when the texture
    // repeats.
    Painter wave(WaveLength, 120, 1);
    wave.Fill(water, Colors::White);
    return Texture::Make(wave.Finish(), {.Repeat = true});
}

void PaintSailor(Painter& p) {
    const Color skin = Hex(0xFFCFA3);
    // Moves each finished part 150 to the left, so the figures below can be laid out around zero.
    const auto at = [](const Figure& figure) { return figure.At(-150, 0); };
    p.Fill(at(Stroke({{20, -110}, {85, -70}, {120, -10}}, 34)), Palette::Plain);
    p.Fill(at(Disc(25).At(124, 0)), Colors::White);
    p.Fill(at(Slab(120, 150, 50).At(0, -140)), Palette::Plain);
    p.Fill(at(Slab(176, 156, 72).At(0, -10)), skin);
    p.Fill(at((Slab(184, 170, 80).At(0, -2) & Slab(300, 100, 0).At(0, 82)) | Slab(150, 26, 13).At(48, 40)),
           Palette::Leave);
    p.Fill(at(Oval(42, 52).At(32, 0).Mirrored().At(14, -8)), Colors::White);
    // The pupils are mirrored first and shifted afterwards. They land at 52 and -12 where the
    // whites are at 46 and -18, so both eyes look to the right, the way the skiff sails.
    p.Fill(at(Disc(13).At(32, 0).Mirrored().At(20, -10)), Palette::Ink);
    p.Fill(at((Disc(24) & Slab(60, 30, 0).At(0, -15)).At(16, -46)), Hex(0x8C2440));
}

void PaintSkiff(Painter& p) {
    const Figure sail = Polygon({{70, -100}, {290, -100}, {210, 90}, {70, 270}}).Grown(14);
    p.Fill(Polygon({{30, 335}, {-70, 305}, {30, 275}}).Grown(6), Palette::Leave);
    p.Fill(Stroke({{36, -170}, {36, 335}}, 20), Hex(0x9A5B34));
    p.Fill(sail, {Colors::White, Hex(0xDDE3FA), 270, -100});
    p.Fill(sail & Slab(600, 44, 0).At(0, -50), Palette::Leave);
    p.Fill(Polygon(StarOutline(5, 46, 22)).Grown(5).At(140, 55), Palette::Coin);
    // The sailor comes after the sail and before the hull, which hides the lower end of his body.
    PaintSailor(p);

    const Figure hull = Polygon({{-270, -170}, {-220, -310}, {190, -310}, {310, -170}}).Grown(24);
    p.Fill(hull, {Palette::Orange, Darker(Palette::Orange, 0.2f), -170, -330});
    p.Fill(Stroke({{-290, -158}, {330, -158}}, 40), Hex(0xFFF7EA));
    for (const float x : {-130.f, 0.f, 130.f})
        p.Fill(Disc(27).At(x, -228), Hex(0xFFF7EA)).Fill(Disc(17).At(x, -228), Palette::Shield);
}

void AddSky(VideoSpot& spot, SceneObject& cover) {
    auto& sky = cover.Add<UiImage>();
    sky.TopShade = Hex(0x3FA9F5);
    sky.BottomShade = Hex(0xF2FCFF);
    const auto rays = Picture(cover, Sprites::Sunburst(), Hex(0xFFF6C4, 0.8f)).Sized(2300, 2300);
    spot.Poses.push_back([rays](float t) { Tilt(rays, -10 * t); });
}

void AddClouds(VideoSpot& spot, SceneObject& cover) {
    for (int index = 0; index < 9; ++index) {
        const float size = 200 + 60 * float(index % 3);
        // The heights run 60, 320, 190 and repeat, so neighbours don't line up in a row.
        const Vector2 start{-1750 + 470 * float(index), 60 + 130 * float(index * 2 % 3)};
        const auto cloud = Picture(cover, Icon::Cloud, size, Colors::White.WithAlpha(0.9f));
        // Larger clouds drift faster, as nearer ones would: 50 units a second at size 200, and 80
        // at 320.
        spot.Poses.push_back([=](float t) { cloud.Frame().AnchoredPosition = start - Vector2{size * 0.25f * t, 0}; });
    }
}

/// A band of water from `top` down, rolling left at `speed` waves a second.
void AddWaves(VideoSpot& spot, SceneObject& cover, const TexturePtr& shape, Color color, float top, float speed) {
    // The pale band is laid first and the coloured one 14 lower over it, which leaves a light rim
    // along the crests.
    for (const auto& [tint, drop] : {std::pair(Lighter(color, 0.65f), 0.f), std::pair(color, 14.f)}) {
        const auto band = Panel(cover, "Waves").Sized(SeaWidth, 120).At(Anchor::Centre, {0, top - drop});
        auto& crests = band.Object().Add<RawImage>();
        crests.Source = shape;
        crests.Tint = tint;
        spot.Poses.push_back([&crests, speed](float t) {
            // Moving the window to the right in the texture makes the water run left. The vertical
            // range stops short of 0 and 1, since a repeating texture would blend its top edge
            // with its bottom one.
            crests.Uv = {{speed * t, 0.05f}, {speed * t + SeaWidth / WaveLength, 0.95f}};
        });
    }
    // Its upper edge is at top - 60, while the front band reaches down to top - 74, so no gap
    // opens between them.
    Panel(cover, "Depth").Sized(SeaWidth, 2000).At(Anchor::Centre, {0, top - 1060}).Object().Add<UiImage>().Tint =
        color;
}

void AddRace(VideoSpot& spot, SceneObject& cover, const TexturePtr& wave) {
    AddWaves(spot, cover, wave, Hex(0x5FD3F5), -230, 0.5f);
    // The skiff goes in between the far water and the two nearer bands, which cover its keel and
    // roll faster.
    const auto skiff = Picture(cover, Sprites::Painted("Skiff", {720, 720}, 1, PaintSkiff)).Sized(720, 720);
    spot.Poses.push_back([skiff](float t) {
        // It enters from x = -1320 and settles at -20 after 0.9 seconds. The tilt uses the cosine
        // of the same angle as the bobbing, so the bow is highest while the skiff rises fastest.
        skiff.Frame().AnchoredPosition = {-1300 * (1 - Arrival(t, 0, 0.9f)) - 20, -70 + 24 * std::sin(5 * t)};
        Tilt(skiff, 3 + 5 * std::cos(5 * t));
    });
    SoundAt(spot, Sound::Splash, 0.1f);
    SoundAt(spot, Sound::Applause, 3.3f);
    AddWaves(spot, cover, wave, Hex(0x1FB6E8), -375, 1.1f);
    AddWaves(spot, cover, wave, Hex(0x2B8BE6), -510, 1.7f);
}

void AddWords(VideoSpot& spot, SceneObject& cover) {
    const auto name = PlainLabel(cover, "Skiffrush", OverWorld(180, Palette::Coin)).Sized(1000, 240);
    name.At(Anchor::Centre, {0, 580});
    Tilt(name, 4);
    PopAt(spot, name, 0.5f, Sound::TitleLogo);
    PopAt(spot, Label(cover, "AdSlogan", OverWorld(68)).Sized(940, 110).At(Anchor::Centre, {0, 410}), 1.2f, Sound::Pop);
    for (int index = 0; index < 3; ++index) {
        const auto coin = Picture(cover, Icons::Outlined(Icon::Coin)).Sized(160, 160);
        coin.At(Anchor::Centre, {170 * float(index - 1), index == 1 ? -640 : -665});
        // The coins pop at 2.2, 2.65 and 3.1 seconds, just ahead of the applause at 3.3.
        PopAt(spot, coin, 2.2f + 0.45f * float(index), Sound::Coin);
    }
}

void AddControls(VideoSpot& spot, VideoCard& card, SceneObject& safe) {
    const auto dial = Plate(safe, Palette::Ink.WithAlpha(0.45f), 60).Sized(120, 120).At(Anchor::TopLeft, {100, -104});
    const auto paintRing = [](Painter& p) { p.Fill(Disc(48).Edge(12), Colors::White); };
    const auto ring = Picture(dial, Sprites::Painted("VideoRing", {120, 120}, 2, paintRing));
    ring->FillMethod = UiImage::Fill::Radial;
    const auto left = PlainLabel(dial, "", {56, Colors::White});
    spot.Poses.push_back([ring, left](float t) {
        ring->FillAmount = 1 - t / VideoCard::Length;
        // Rounding up keeps a 1 on the dial through the whole last second; with 0.2 seconds left
        // it still reads 1.
        left->Value = std::to_string(int(std::ceil(VideoCard::Length - t)));
    });

    PillButton(safe, "BtnSkip", {"Skip", Icon::Skip}, Palette::Plain, 116)
        .Sized(420, 116)
        .At(Anchor::TopRight, {-250, -100})
        .OnClick(card, &VideoCard::ClkSkip);
    Label(safe, "AdNote", {40, Colors::White}).Sized(980, 90).At(Anchor::Bottom, {0, 90});
}

} // namespace

void RegisterVideoCard() {
    Resources::Register(std::string(VideoCard::Path), [] {
        // The wave texture is painted once, when the registered function runs, and all the bands
        // share it.
        return Template::Make("VideoCard", [wave = MakeWave()](SceneObject& root) {
            auto& card = root.Add<VideoCard>();
            auto& spot = root.Add<VideoSpot>();
            SceneObject& cover = AddServiceCanvas(root);
            AddSky(spot, cover);
            SceneObject& stage = Spot(cover, Anchor::Centre, {}, {0, 20}, 0.72f);
            AddClouds(spot, stage);
            AddRace(spot, stage, wave);
            AddWords(spot, stage);
            // The controls hang on the safe panel and not on the stage, so the stage's scaling and
            // offset leave them alone.
            AddControls(spot, card, SafePanel(cover));
        });
    });
}
