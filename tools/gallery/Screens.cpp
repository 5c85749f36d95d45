/*
 * Follows the tour through the game's screens and saves those wanted in both orientations,
 * together with numbered contact sheets. The tour decides when time passes, through the runner it
 * is given, and calls back at a screen that is ready. Sheets are collected during the walk and
 * written after it.
 */
#include "BrambleFramework/localisation/Loc.h"
#include "ContactSheet.h"
#include "Studio.h"
#include "Subject.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "game/foundation/Settings.h"
#include "tour/Tour.h"

namespace {

/// Writes every screen upright and on its side, and sheets that show several at a glance.
void Shoot(Studio& studio) {
    // Twelve screens fill an upright sheet as two rows of six, and a sideways one as four rows of
    // three.
    constexpr int SheetLength = 12;
    Settings::Init();
    Loc::SetLanguage(studio.Asked().Lang);

    std::vector<ContactSheet> upright, sideways;
    int shown = 0;
    // RunSeconds rounds a wait of zero to no frames at all, so the runner makes it at least one.
    const Tour::Runner run = [&](float seconds) { studio.RunSeconds(std::max(seconds, Runtime::HeadlessFrameTime)); };
    Tour::Walk(run, [&](const std::string& name) {
        if (!studio.Wants(name))
            return;
        // Counts wanted screens alone. A new pair of sheets starts at the first, the thirteenth
        // and so on, which also ensures that back() below has a sheet to return.
        if (shown++ % SheetLength == 0) {
            upright.emplace_back(SheetLength / 2);
            sideways.emplace_back(SheetLength / 4);
        }
        Tour::InBothOrientations(run, [&](bool landscape) {
            const Image picture = studio.Screenshot();
            studio.Save(Format("{0}/{1}", landscape ? "landscape" : "portrait", name), picture);
            (landscape ? sideways : upright).back().Add(name, picture);
        });
    });

    if (studio.Wants("app-icon"))
        studio.Save("app-icon", Resources::Load<Texture>("Textures/AppIcon")->Pixels());
    // The two lists grow together, so one index serves both.
    for (std::size_t sheet = 0; sheet < upright.size(); ++sheet) {
        studio.Save(Format("portrait-{0}", sheet + 1), upright[sheet].Compose());
        studio.Save(Format("landscape-{0}", sheet + 1), sideways[sheet].Compose());
    }
}

const Subject Screens("screens", "Every screen of the running game, in portrait and landscape", Shoot);

} // namespace
