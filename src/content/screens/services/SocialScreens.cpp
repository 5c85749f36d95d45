/*
 * Paints a 128 by 128 cover picture of a cloud with a star and registers its maker under a
 * resource name.
 */
#include "content/kit/Painter.h"
#include "content/screens/kit/Icons.h"
#include "content/screens/kit/Palette.h"
#include "content/screens/services/ServiceScreens.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

using namespace Kit;

namespace {

TexturePtr MakeSaveIcon() {
    Painter cover(128, 128, 1);
    // At 140 wide the slab overshoots the 128 picture, so no edge stays bare.
    cover.Fill(Slab(140, 140, 0), {Hex(0x3FA9F5), Hex(0xCFF1FF), 64, -64});
    cover.Fill(Icons::Shape(Icon::Cloud).Scaled(1.2f), Colors::White);
    cover.Fill(Icons::Shape(Icon::Star).Scaled(0.45f).At(0, -4), Palette::Coin);
    return Texture::Make(cover.Finish());
}

} // namespace

void RegisterSocialScreens() {
    Resources::Register("Textures/SaveIcon", MakeSaveIcon);
}
