/*
 * Registers makers for three kinds of resource: the cries of each family, the steps and hits of
 * each body, and a pack for each avatar in the table. Clips and packs are tied together by name
 * alone: the clips are registered under a folder prefix and a number, and a pack loads them by the
 * same prefix. Avatars of one family therefore share its cries, and those of one body its
 * footfalls. Sounds are built inside the registered functions, which own or outlive all they refer
 * to.
 */
#include "content/sounds/voices/AudioPacks.h"

#include "content/sounds/synth/Mastering.h"
#include "content/sounds/voices/Body.h"
#include "content/sounds/voices/Families.h"
#include "engine/resources/Resources.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/rewards/avatars/AvatarAudio.h"

#include <fmt/format.h>

using namespace Voices;

namespace {

// One avatar's choice of shared clips. Voice picks the cries and Build the steps and hits,
// independently of each other.
struct Casting {
    AvatarRsc Avatar;
    Family Voice;
    Body Build;
    // Handed to the pack and not rendered into the clips. The four bombers, for instance, use the
    // same Boy and Metal clips and are set apart here by 0.85, 0.95, 1.05 and 1.15.
    float Pitch;
};

// An avatar gets a pack from here just when it has a row. No two rows agree in family, body and
// pitch together, so a new row that shares the first two needs a pitch of its own to stay
// distinct; those in use run from 0.76 to 1.4. The table must outlive registration, because the
// pack makers keep references to its rows.
constexpr Casting Cast[]{
    {AvatarRsc::A000_ZonkBoy, Family::Boy, Body::Shoes, 1},
    {AvatarRsc::A001_ZonkGirl, Family::Girl, Body::Shoes, 1},
    {AvatarRsc::A002_BulbHead, Family::Robot, Body::Metal, 1.25f},
    {AvatarRsc::A003_AlarmBot, Family::Robot, Body::Metal, 1.12f},
    {AvatarRsc::A004_Panda, Family::Boy, Body::Plush, 0.82f},
    {AvatarRsc::A005_Raccoon, Family::Critter, Body::Plush, 0.88f},
    {AvatarRsc::A006_Carrot, Family::Snack, Body::Squish, 1},
    {AvatarRsc::A007_Raddish, Family::Snack, Body::Squish, 1.15f},
    {AvatarRsc::A008_BigBear, Family::Beast, Body::Heavy, 0.9f},
    {AvatarRsc::A009_PiggyBank, Family::Pig, Body::Hooves, 1.05f},
    {AvatarRsc::A010_Afro, Family::Jolly, Body::Shoes, 1.2f},
    {AvatarRsc::A011_Banana, Family::Snack, Body::Squish, 0.92f},
    {AvatarRsc::A012_Cyclops, Family::Monster, Body::Heavy, 1.15f},
    {AvatarRsc::A013_Ninja, Family::Boy, Body::Plush, 1.1f},
    {AvatarRsc::A014_PaperBot, Family::Robot, Body::Wood, 1.18f},
    {AvatarRsc::A015_Rabbit, Family::Critter, Body::Plush, 1},
    {AvatarRsc::A016_Samurai, Family::Jolly, Body::Wood, 1.1f},
    {AvatarRsc::A017_Nerd, Family::Boy, Body::Shoes, 1.18f},
    {AvatarRsc::A018_Tipi, Family::Boy, Body::Plush, 0.96f},
    {AvatarRsc::A019_FatherClock, Family::Jolly, Body::Wood, 0.96f},
    {AvatarRsc::A020_BlackBomber, Family::Boy, Body::Metal, 0.85f},
    {AvatarRsc::A021_OrangeBomber, Family::Boy, Body::Metal, 0.95f},
    {AvatarRsc::A022_RedBomber, Family::Boy, Body::Metal, 1.05f},
    {AvatarRsc::A023_YellowBomber, Family::Boy, Body::Metal, 1.15f},
    {AvatarRsc::A024_Zombie, Family::Monster, Body::Squish, 1},
    {AvatarRsc::A025_Koala, Family::Critter, Body::Plush, 0.8f},
    {AvatarRsc::A026_Copter, Family::Robot, Body::Metal, 1.05f},
    {AvatarRsc::A027_Gator, Family::Beast, Body::Squish, 1.05f},
    {AvatarRsc::A028_MonkeyMagic, Family::Critter, Body::Plush, 0.92f},
    {AvatarRsc::A029_Chameleon, Family::Snake, Body::Squish, 1.15f},
    {AvatarRsc::A030_Fairy, Family::Girl, Body::Plush, 1.28f},
    {AvatarRsc::A031_Witch, Family::Spook, Body::Shoes, 1},
    {AvatarRsc::A032_TopHat, Family::Jolly, Body::Shoes, 1.14f},
    {AvatarRsc::A033_Tinker, Family::Robot, Body::Metal, 0.94f},
    {AvatarRsc::A034_Woody, Family::Boy, Body::Wood, 0.92f},
    {AvatarRsc::A035_Rocket, Family::Robot, Body::Metal, 0.86f},
    {AvatarRsc::A036_PumpkinHead, Family::Spook, Body::Squish, 0.78f},
    {AvatarRsc::A037_Frankie, Family::Monster, Body::Heavy, 0.88f},
    {AvatarRsc::A038_MrBones, Family::Spook, Body::Wood, 0.85f},
    {AvatarRsc::A039_Werewolf, Family::Dog, Body::Heavy, 0.76f},
    {AvatarRsc::A040_Vampire, Family::Monster, Body::Shoes, 1.3f},
    {AvatarRsc::A041_Banshee, Family::Spook, Body::Plush, 1.2f},
    {AvatarRsc::A042_BrideOfFrankie, Family::Spook, Body::Shoes, 0.92f},
    {AvatarRsc::A043_Mummy, Family::Monster, Body::Plush, 1.08f},
    {AvatarRsc::A044_Damsel, Family::Girl, Body::Shoes, 1.1f},
    {AvatarRsc::A045_Santa, Family::Jolly, Body::Heavy, 0.92f},
    {AvatarRsc::A046_MrsClause, Family::Girl, Body::Shoes, 0.82f},
    {AvatarRsc::A047_Reindeer, Family::Sheep, Body::Hooves, 0.84f},
    {AvatarRsc::A048_Elf, Family::Boy, Body::Shoes, 1.32f},
    {AvatarRsc::A049_Grinch, Family::Monster, Body::Plush, 1.22f},
    {AvatarRsc::A050_OldManWinter, Family::Jolly, Body::Heavy, 0.84f},
    {AvatarRsc::A051_SnowGirl, Family::Girl, Body::Plush, 1.05f},
    {AvatarRsc::A052_MatchaBot, Family::Robot, Body::Metal, 1.32f},
    {AvatarRsc::A053_GameGuy, Family::Robot, Body::Shoes, 1},
    {AvatarRsc::A054_GameGirl, Family::Robot, Body::Shoes, 1.4f},
    {AvatarRsc::A055_Cardboard, Family::Boy, Body::Wood, 1.06f},
    {AvatarRsc::A056_BigCat, Family::Cat, Body::Heavy, 0.76f},
    {AvatarRsc::A057_Goggles, Family::Boy, Body::Shoes, 1.08f},
    {AvatarRsc::A058_SailorBot, Family::Robot, Body::Metal, 1.22f},
    {AvatarRsc::A059_Cyborg, Family::Robot, Body::Metal, 0.76f},
    {AvatarRsc::A060_TRex, Family::Beast, Body::Heavy, 0.8f},
    {AvatarRsc::A061_SkiffGirl, Family::Girl, Body::Shoes, 0.94f},
    {AvatarRsc::A062_SkiffBoy, Family::Boy, Body::Shoes, 0.9f},
    {AvatarRsc::A063_Burger, Family::Snack, Body::Squish, 0.76f},
    {AvatarRsc::A064_Fries, Family::Snack, Body::Wood, 1.1f},
    {AvatarRsc::A065_Chili, Family::Snack, Body::Squish, 1.25f},
    {AvatarRsc::A066_Pizza, Family::Snack, Body::Squish, 0.84f},
    {AvatarRsc::A067_HotDog, Family::Dog, Body::Squish, 1.05f},
    {AvatarRsc::A068_Unicorn, Family::Horse, Body::Hooves, 1.2f},
    {AvatarRsc::A069_Cat, Family::Cat, Body::Plush, 1.05f},
    {AvatarRsc::A070_Chicken, Family::Bird, Body::Wood, 1.12f},
    {AvatarRsc::A071_Meerkat, Family::Critter, Body::Plush, 1.08f},
    {AvatarRsc::A072_Vole, Family::Critter, Body::Plush, 1.25f},
    {AvatarRsc::A073_Fox, Family::Dog, Body::Plush, 1.3f},
    {AvatarRsc::A074_PolarBear, Family::Beast, Body::Heavy, 0.96f},
    {AvatarRsc::A075_Lion, Family::Beast, Body::Plush, 1},
    {AvatarRsc::A076_Tiger, Family::Beast, Body::Plush, 1.14f},
    {AvatarRsc::A077_Dragon, Family::Beast, Body::Heavy, 1.24f},
    {AvatarRsc::A078_Snake, Family::Snake, Body::Squish, 0.95f},
    {AvatarRsc::A079_Horse, Family::Horse, Body::Hooves, 0.96f},
    {AvatarRsc::A080_Sheep, Family::Sheep, Body::Hooves, 1.08f},
    {AvatarRsc::A081_Rooster, Family::Bird, Body::Wood, 0.92f},
    {AvatarRsc::A082_Corgi, Family::Dog, Body::Plush, 1.16f},
    {AvatarRsc::A083_Rat, Family::Critter, Body::Plush, 1.16f},
    {AvatarRsc::A084_Ox, Family::Monster, Body::Hooves, 0.94f},
    {AvatarRsc::A085_Donkey, Family::Horse, Body::Hooves, 0.84f},
};

// The result is a prefix without a closing slash, such as "Audio/Voices/Boy/Jump", to which the
// number of a take is added directly. As it holds the name of the enumerator, renaming a family
// renames its clips.
std::string Folder(Family family, std::string_view kind) {
    return fmt::format("Audio/Voices/{}/{}", ToString(family), kind);
}

// The separate root keeps bodies and families apart even if two of them should share a name.
std::string Folder(Body body, std::string_view kind) {
    return fmt::format("Audio/Bodies/{}/{}", ToString(body), kind);
}

// Registers one take of a sound, `seconds` long and levelled to `decibels`.
void RegisterTake(const std::string& folder, int take, float seconds, float decibels,
                  std::function<Synth::Signal()> sound) {
    // Takes count from 0 in code and from 1 in names: take 0 of "Jump" is "Jump1".
    const std::string path = folder + std::to_string(take + 1);
    // Everything is captured by value, since the arguments are gone once registration returns. The
    // inner function copies again for the same reason.
    Resources::Register(path, [=] {
        // The order matters. Whatever length the sound has after cleaning, Cut brings it to
        // exactly the length told to MakeClip and fades its end, over 0.025 seconds for a clip of
        // 0.15. Level comes last, so that it works on what will be heard and not on a tail that
        // has been cut off.
        return Synth::MakeClip(path, seconds, [=] { return Level(Clean(sound()).Cut(seconds), decibels); });
    });
}

// Registers each phrase as a take, numbered by its place in the list, so reordering a list renames
// its clips and an empty list registers nothing. The throat and the phrase are copied into the
// function because the caller's repertoire lasts for one turn of its loop.
void RegisterCries(const std::string& folder, const Throat& voice, const std::vector<Phrase>& phrases, float decibels) {
    for (int take = 0; const Phrase& phrase : phrases)
        RegisterTake(folder, take++, SecondsOf(phrase), decibels, [voice, phrase] { return voice.Say(phrase); });
}

// The prefixes must match those used at registration, kind for kind: the body gives steps and
// hits, the voice the three cries.
std::shared_ptr<AvatarAudio> MakePack(const Casting& casting) {
    auto pack = std::make_shared<AvatarAudio>();
    pack->Pitch = casting.Pitch;
    pack->Steps = Synth::LoadClips(Folder(casting.Build, "Step"));
    // Step takes alternate between two feet, which would be lost if they were played out of order.
    pack->StepsSequential = true;
    pack->Hits = Synth::LoadClips(Folder(casting.Build, "Hit"));
    pack->Jumps = Synth::LoadClips(Folder(casting.Voice, "Jump"));
    pack->Knockouts = Synth::LoadClips(Folder(casting.Voice, "Knockout"));
    pack->Victories = Synth::LoadClips(Folder(casting.Voice, "Victory"));
    return pack;
}

} // namespace

void RegisterAudioPacks() {
    // Families and bodies are walked whole, whether or not an avatar uses them, and each clip is
    // registered once however many avatars share it.
    for (const Family family : EnumValues<Family>()) {
        const Repertoire cries = RepertoireOf(family);
        // Jumps are set 2 decibels below the other two cries, and steps further down 7 below hits.
        RegisterCries(Folder(family, "Jump"), cries.Voice, cries.Jumps, -14);
        RegisterCries(Folder(family, "Knockout"), cries.Voice, cries.Knockouts, -12);
        RegisterCries(Folder(family, "Victory"), cries.Voice, cries.Victories, -12);
    }
    for (const Body body : EnumValues<Body>()) {
        for (int take = 0; take < 4; ++take) {
            // Body and take are copied, as both are loop variables. The four takes cover each foot
            // twice.
            RegisterTake(Folder(body, "Step"), take, StepSeconds, -21, [=] { return Step(body, take); });
            RegisterTake(Folder(body, "Hit"), take, HitSeconds, -14, [=] { return Hit(body, take); });
        }
    }
    // The clips' names are registered by now, so a pack can find them whenever it is made.
    // Capturing the row by reference is sound because it points into the static table and not at a
    // local copy.
    for (const Casting& casting : Cast)
        Resources::Register(ResourceNames::GetAudio(casting.Avatar), [&casting] { return MakePack(casting); });
}
