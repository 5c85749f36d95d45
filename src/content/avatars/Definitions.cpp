/*
 * Holds the table of avatars and turns a row into an `AvatarDef` when that definition is first
 * loaded. A row names the avatar, its theme and a set of trait flags; `Define` translates the
 * flags into the lock, the animation controllers, the info key and the store links. To add an
 * avatar, add a row, and its definition is registered with the others.
 */
#include "content/avatars/Definitions.h"

#include "engine/core/Config.h"
#include "engine/resources/Resources.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/rewards/avatars/AvatarDef.h"

namespace {

using enum AvatarRsc;
using enum ThemeRsc;

// Flags to be joined with `|`, so each needs a bit of its own: `IsPremium | HasInfo` is 2 + 8 =
// 10, and testing that for `IsGift` gives 0. The enum is unscoped so that its values turn into the
// `int` of a row without a cast.
enum Trait {
    IsGift = 1 << 0,        ///< Has to be won.
    IsPremium = 1 << 1,     ///< Doubles the earnings of a currency.
    Shambles = 1 << 2,      ///< Moves like a zombie.
    HasInfo = 1 << 3,       ///< Has an info screen.
    FromSkiffrush = 1 << 4, ///< A guest from the sister game, to which its info screen links.
};

struct Row {
    AvatarRsc Avatar;
    ThemeRsc Theme;
    // Left out for a plain avatar, which then keeps the defaults of `AvatarDef` for lock,
    // controllers, info and links.
    int Traits = 0;
};

// Lives as long as the program, which the registered functions rely on, as they keep references to
// its rows.
constexpr Row Roster[] = {
    {A000_ZonkBoy, Default, HasInfo},
    {A001_ZonkGirl, Default, IsGift},
    {A002_BulbHead, Default},
    {A003_AlarmBot, Default},
    {A004_Panda, Oriental},
    {A005_Raccoon, Animal},
    {A006_Carrot, FruitVeg},
    {A007_Raddish, FruitVeg},
    {A008_BigBear, Animal},
    {A009_PiggyBank, Default, IsPremium | HasInfo},
    {A010_Afro, Default},
    {A011_Banana, FruitVeg},
    {A012_Cyclops, Villain},
    {A013_Ninja, Oriental},
    {A014_PaperBot, Default},
    {A015_Rabbit, FruitVeg},
    {A016_Samurai, Oriental},
    {A017_Nerd, Default},
    {A018_Tipi, Animal},
    {A019_FatherClock, Winter},
    {A020_BlackBomber, Villain},
    {A021_OrangeBomber, Villain},
    {A022_RedBomber, Villain},
    {A023_YellowBomber, Villain},
    {A024_Zombie, Villain, Shambles},
    {A025_Koala, Animal},
    {A026_Copter, Default},
    {A027_Gator, Animal},
    {A028_MonkeyMagic, Oriental},
    {A029_Chameleon, Animal},
    {A030_Fairy, FruitVeg, IsPremium | HasInfo},
    {A031_Witch, Villain},
    {A032_TopHat, Default},
    {A033_Tinker, Default},
    {A034_Woody, Animal},
    {A035_Rocket, Default},
    {A036_PumpkinHead, Villain},
    {A037_Frankie, Villain, Shambles},
    {A038_MrBones, Villain, Shambles},
    {A039_Werewolf, Villain},
    {A040_Vampire, Villain},
    {A041_Banshee, Villain},
    {A042_BrideOfFrankie, Villain, Shambles},
    {A043_Mummy, Villain, Shambles},
    {A044_Damsel, Default},
    {A045_Santa, Winter},
    {A046_MrsClause, Winter},
    {A047_Reindeer, Winter},
    {A048_Elf, Winter},
    {A049_Grinch, Winter},
    {A050_OldManWinter, Winter},
    {A051_SnowGirl, Winter},
    {A052_MatchaBot, Oriental},
    {A053_GameGuy, Default},
    {A054_GameGirl, Default},
    {A055_Cardboard, Default},
    {A056_BigCat, Animal},
    {A057_Goggles, Default},
    {A058_SailorBot, Default},
    {A059_Cyborg, Villain},
    {A060_TRex, Animal},
    {A061_SkiffGirl, Default, HasInfo | FromSkiffrush},
    {A062_SkiffBoy, Default, HasInfo | FromSkiffrush},
    {A063_Burger, FruitVeg},
    {A064_Fries, FruitVeg},
    {A065_Chili, FruitVeg},
    {A066_Pizza, FruitVeg},
    {A067_HotDog, FruitVeg},
    {A068_Unicorn, Animal},
    {A069_Cat, Animal},
    {A070_Chicken, Animal},
    {A071_Meerkat, Animal},
    {A072_Vole, Animal},
    {A073_Fox, Animal},
    {A074_PolarBear, Winter},
    {A075_Lion, Animal},
    {A076_Tiger, Oriental},
    {A077_Dragon, Oriental},
    {A078_Snake, Oriental},
    {A079_Horse, Oriental},
    {A080_Sheep, Oriental},
    {A081_Rooster, Oriental},
    {A082_Corgi, Animal},
    {A083_Rat, Oriental},
    {A084_Ox, Oriental},
    {A085_Donkey, Animal},
};

std::shared_ptr<AvatarDef> Define(const Row& row) {
    auto def = std::make_shared<AvatarDef>();
    // Also the stem of the info key below, so it has to be set first.
    def->Name = ToString(row.Avatar);
    def->Theme = row.Theme;
    // The purchase lock is set after the gift lock and would win if a row had both traits; no row
    // has.
    if (row.Traits & IsGift)
        def->Lock = AvatarLock::Gift;
    if (row.Traits & IsPremium)
        def->Lock = AvatarLock::Purchase;
    // The three controllers go together: with only one replaced, the avatar would change its way
    // of moving between intro, run and prize.
    if (row.Traits & Shambles) {
        def->Controller = ControllerRsc::Zombie;
        def->IntroController = ControllerRsc::ZombieIntro;
        def->PrizeController = ControllerRsc::ZombiePrize;
    }
    // For A009_PiggyBank this gives "A009_PiggyBankInfo". An avatar with this trait also has a
    // picture registered in `RegisterAvatarInfoPictures`.
    if (row.Traits & HasInfo)
        def->Info = def->Name + "Info";
    // The links are read from the config when the definition is built, not when it is registered.
    if (row.Traits & FromSkiffrush) {
        def->LinkAos = Config::Text("skiffrush.android");
        def->LinkAmos = Config::Text("skiffrush.amazon");
        def->LinkAxos = Config::Text("skiffrush.xiaomi");
        def->LinkIos = Config::Text("skiffrush.ios");
    }
    return def;
}

} // namespace

void RegisterAvatarDefinitions() {
    // `row` has to be a reference: the function keeps its address and runs later, when a copy made
    // for this loop would be gone.
    for (const Row& row : Roster)
        Resources::Register(ResourceNames::GetDef(row.Avatar), [&row] { return Define(row); });
}
