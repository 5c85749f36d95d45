/*
 * Loads the scenes whose names start with Debug or Demo, sets them going with the clicks listed
 * for them, and photographs them upright and on their side. A picture goes out under its
 * orientation's folder as soon as it is taken, and is also added to one of two contact sheets,
 * which are saved after the last scene.
 */
#include "ContactSheet.h"
#include "Studio.h"
#include "Subject.h"
#include "engine/core/Format.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "tour/Tour.h"

namespace {

/// A click that sets a scene going, and the seconds until there is something to see.
struct Cue {
    const char* Control;
    float Seconds;
};

// A multimap keeps entries of equal key in the order given, which is the order of the clicks:
// DebugClimb gets BtnIntro, runs 1.5 s, then gets BtnClimb and runs 0.45 s.
const std::multimap<std::string, Cue> Cues{
    {"DebugAnim", {"BtnForward", 0.5f}}, {"DebugAudio", {"BtnScream", 0.1f}},
    {"DebugClimb", {"BtnIntro", 1.5f}},  {"DebugClimb", {"BtnClimb", 0.45f}},
    {"DebugLaser", {"BtnFire", 0.32f}},  {"DebugPrefs", {"BtnResetQuest", 0.1f}},
    {"DebugRagdoll", {"BtnRagdoll", 1}}, {"DebugRewards", {"BtnCoinShower", 1}},
    {"DemoCapture", {"BtnThumb", 0.1f}}, {"DemoInput", {"BtnSpawn", 0.5f}},
};

void Shoot(Studio& studio) {
    ContactSheet upright(6), sideways(3);
    for (const std::string& name : Scene::Names()) {
        if (!(name.starts_with("Debug") || name.starts_with("Demo")) || !studio.Wants(name))
            continue;
        Scene::Load(name);
        studio.RunSeconds(1.2f);
        // The range is empty for a scene without a cue, which is then pictured as it stands after
        // 1.2 s.
        for (auto [cue, end] = Cues.equal_range(name); cue != end; ++cue) {
            Scene::FindNamed(cue->second.Control)->Get<Button>()->OnClick.Invoke();
            studio.RunSeconds(cue->second.Seconds);
        }
        Tour::InBothOrientations([&](float) { studio.RunFrames(); },
                                 [&](bool landscape) {
                                     const Image picture = studio.Screenshot();
                                     studio.Save(Format("{0}/{1}", landscape ? "landscape" : "portrait", name),
                                                 picture);
                                     (landscape ? sideways : upright).Add(name, picture);
                                 });
    }
    // With no scene chosen there is nothing to compose.
    if (upright.IsEmpty())
        return;
    studio.Save("portrait", upright.Compose());
    studio.Save("landscape", sideways.Compose());
}

const Subject DevScenes("dev-scenes", "The developer's rigs and demos at work", Shoot);

} // namespace
