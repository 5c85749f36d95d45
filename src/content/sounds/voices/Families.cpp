/*
 * Describes the cries of every family as data: a throat, and lists of phrases for jumps, knockouts
 * and victories. Pitches are multiples of the throat's own, so the common cries at the top can be
 * given to a deep voice and a high one alike. Repeat and Then build longer phrases out of
 * syllables. Nothing is rendered here. The syllables view their letters without owning them, which
 * works because these are string literals.
 */
#include "content/sounds/voices/Families.h"

namespace Voices {

namespace {

// The braces nest as phrase, syllable, pitch contour. In the Boy's throat of 290 Hz this rises
// from about 276 through 348 to 435 Hz.
Phrase Hup() {
    return {{"hauu", 0.13f, {0.95f, 1.2f, 1.5f}}};
}

Phrase Hey() {
    return {{"heei", 0.19f, {1.1f, 1.45f, 1.4f}}};
}

Phrase Whee() {
    return {{"wiii", 0.24f, {0.9f, 1.4f, 1.8f}}};
}

// Letters share a syllable's time evenly, so repeating one holds it: the four a's take up most of
// this wail.
Phrase Wail() {
    return {{"waaaaou", 0.7f, {1.2f, 1.8f, 1.6f, 1.2f, 0.7f}}};
}

// Each syllable starts lower than the one before, at 1.7, 1.5 and 1.3, which makes the cry tumble
// down. With the default gaps it lasts 0.7 seconds.
Phrase Ouch() {
    return {{"aau", 0.17f, {1.7f, 1.4f}}, {"wau", 0.15f, {1.5f, 1.2f}}, {"waouu", 0.32f, {1.3f, 0.75f}}};
}

Phrase Yelp() {
    return {{"yeaaou", 0.5f, {1.1f, 2, 1.7f, 0.8f}}};
}

Phrase Yahoo() {
    return {{"yaa", 0.16f, {1, 1.25f}}, {"huuuuu", 0.42f, {1.6f, 2, 1.9f, 1.45f}}};
}

// The gap of 0.06 is three times the default and makes the catch between the two halves.
Phrase Yippee() {
    return {{"yii", 0.11f, {1.2f, 1.35f}, 0.06f}, {"iii", 0.36f, {1.7f, 2, 1.6f}}};
}

Phrase Yay() {
    return {{"yeeeei", 0.45f, {1.1f, 1.6f, 1.7f, 1.35f}}};
}

/// The same syllable over and over, each `step` times the pitch of the last.
Phrase Repeat(int times, Syllable syllable, float step) {
    Phrase phrase;
    for (int time = 0; time < times; ++time) {
        // The copy is stored before the pitch moves, so the first syllable keeps its own. Starting
        // at 1.4 with a step of 0.89, the next two start at about 1.25 and 1.11. The whole contour
        // is scaled, so its shape stays.
        phrase.push_back(syllable);
        syllable.Pitch = syllable.Pitch * step;
    }
    return phrase;
}

// Takes its phrase by value, so the caller's stays as it was, and ends it on a syllable that
// breaks the pattern.
Phrase Then(Phrase first, const Syllable& last) {
    first.push_back(last);
    return first;
}

} // namespace

// Each case fills the throat, jumps, knockouts and victories in that order. Throat fields that are
// not named keep their defaults. A phrase written in place needs a pair of braces more than a
// syllable, and lists may differ in length, as each entry simply becomes one more take.
Repertoire RepertoireOf(Family family) {
    switch (family) {
    case Family::Boy:
        return {
            {.Hertz = 290}, {Hup(), Hey(), {{"yaa", 0.14f, {1.1f, 1.5f}}}}, {Wail(), Ouch(), Yelp()}, {Yahoo(), Yay()}};
    case Family::Girl:
        return {{.Hertz = 400, .Smallness = 1.45f},
                {Hup(), Hey(), Whee()},
                {Wail(), Ouch(), Yelp()},
                {Yippee(), Yahoo(), Yay()}};
    case Family::Jolly:
        return {{.Hertz = 150, .Smallness = 1.02f, .Rasp = 0.12f},
                {Hup(), Hey(), {{"hoo", 0.17f, {1, 1.4f}}}},
                {Wail(), Ouch()},
                {Repeat(3, {"hooo", 0.18f, {1.4f, 1.5f, 1.25f}}, 0.89f), Yahoo()}};
    case Family::Robot:
        // Metal above 0 makes the throat buzz with a square wave, and without breath or vibrato
        // the pitch holds dead straight. The first victory climbs by 1.26, a major third: 1, 1.26,
        // 1.59, and then the last syllable lands on the octave at 2.
        return {{.Hertz = 260, .Breath = 0, .Metal = 0.7f, .Vibrato = 0},
                {Repeat(2, {"i", 0.06f, 1.5f}, 1.5f),
                 {{"ui", 0.15f, {1, 2.4f}}},
                 Repeat(3, {"e", 0.04f, 1.2f, 0.012f}, 1.26f)},
                {Then(Repeat(4, {"e", 0.06f, 2}, 0.9f), {"eou", 0.45f, {1.5f, 0.3f}}),
                 {{"a", 0.13f, 1.5f, 0.05f}, {"ou", 0.4f, {1.2f, 1.2f, 0.5f}}}},
                {Then(Repeat(3, {"ia", 0.08f, 1}, 1.26f), {"ai", 0.3f, 2}), Yahoo()}};
    case Family::Critter:
        // The highest throat of all, with the highest Smallness to match.
        return {{.Hertz = 640, .Smallness = 1.75f, .Vibrato = 0.025f},
                {Hup(), {{"ii", 0.1f, {1.3f, 1.9f}}}, Repeat(2, {"yi", 0.06f, {1.3f, 1.6f}}, 1.15f)},
                {Yelp(), Ouch(), {{"iiiu", 0.45f, {1.6f, 2.1f, 0.9f}}}},
                {Yippee(), Repeat(5, {"hii", 0.08f, {1.6f, 1.8f}}, 0.95f)}};
    case Family::Snack:
        return {{.Hertz = 470, .Smallness = 1.6f, .Vibrato = 0.04f},
                {Hup(), Whee(), {{"moi", 0.16f, {0.8f, 1.6f}}}},
                {Wail(), Ouch(), {{"a", 0.11f, 1.6f, 0.07f}, {"oou", 0.35f, {1.3f, 1.2f, 0.8f}}}},
                {Yay(), Yippee(), {{"ya", 0.15f, {1.2f, 1.5f}}, {"miii", 0.35f, {1.5f, 2, 1.7f}}}}};
    case Family::Beast:
        return {{.Hertz = 160, .Smallness = 1.05f, .Rasp = 0.75f, .Breath = 0.2f},
                {Hup(), {{"raa", 0.2f, {0.9f, 1.4f}}}, {{"hruu", 0.18f, {1, 1.3f}}}},
                {Wail(), {{"raaouu", 0.6f, {1.2f, 1.9f, 1.3f, 0.6f}}}},
                {{{"rroaaar", 0.7f, {0.8f, 1.5f, 1.6f, 1}}}, Repeat(2, {"raar", 0.25f, {1, 1.4f, 1.1f}}, 1.2f)}};
    case Family::Cat:
        return {{.Hertz = 500, .Smallness = 1.5f},
                {{{"miu", 0.17f, {1.1f, 1.6f, 1.4f}}}, {{"nya", 0.16f, {1.1f, 1.5f}}}, {{"mri", 0.15f, {0.9f, 1.5f}}}},
                {{{"miaaaou", 0.7f, {1.2f, 2, 1.7f, 0.8f}}}, Yelp()},
                {{{"miaau", 0.45f, {1, 1.5f, 1.6f, 1.2f}}}, Repeat(2, {"miau", 0.22f, {1.1f, 1.5f, 1.3f}}, 1.2f)}};
    case Family::Dog:
        // The first knockout is four yelps that sink by 0.92 each, starting at 1.9 and ending with
        // one that starts near 1.48.
        return {{.Hertz = 330, .Smallness = 1.2f, .Rasp = 0.3f, .Breath = 0.15f},
                {{{"wau", 0.12f, {1, 1.5f, 0.9f}}}, {{"rau", 0.13f, {1.1f, 1.6f, 1}}}, {{"yi", 0.1f, {1.4f, 2}}}},
                {Repeat(4, {"yai", 0.13f, {1.9f, 2.4f, 1.7f}}, 0.92f), Yelp()},
                {{{"auuuuu", 0.8f, {1, 1.7f, 1.8f, 1.75f, 1.4f}}},
                 Repeat(3, {"wau", 0.12f, {1, 1.5f, 0.9f}, 0.05f}, 1.08f)}};
    // This case has a scope of its own because it declares a syllable; without it, the later
    // labels would jump past the initialisation and not compile. The pig's case needs one for the
    // same reason.
    case Family::Bird: {
        const Syllable cluck{"wo", 0.06f, {1.3f, 0.9f}, 0.05f};
        return {{.Hertz = 440, .Smallness = 1.5f, .Rasp = 0.45f},
                {{cluck}, Repeat(2, cluck, 1.25f), {{"wa", 0.14f, {1.2f, 1.8f}}}},
                {Then({cluck}, {"aaao", 0.45f, {1.8f, 2.1f, 1.1f}}), Wail()},
                {Then(Repeat(3, {"oe", 0.1f, 1.2f}, 1.13f), {"euuu", 0.45f, {1.8f, 1.85f, 1.4f}}),
                 Then(Repeat(3, cluck, 1), {"aa", 0.25f, {1.6f, 2}})}};
    }
    case Family::Pig: {
        const Syllable oink{"oin", 0.15f, {0.7f, 1.4f, 1.1f}, 0.04f};
        // The squeal peaks at 3.8 times 270 Hz, about 1026, far above the grunts.
        return {{.Hertz = 270, .Rasp = 0.7f, .Breath = 0.12f},
                {{oink}, Hup()},
                {{{"wiiiie", 0.6f, {2, 3.8f, 3.4f, 1.8f}}}, Ouch()},
                {Repeat(3, oink, 1.15f), Then({oink}, {"wiii", 0.35f, {2, 3.2f, 3}})}};
    }
    case Family::Sheep:
        // Bleat shakes the loudness and also quickens the vibrato from 6.5 to 12 times a second,
        // so that pitch and loudness tremble at one rate.
        return {{.Hertz = 320, .Smallness = 1.25f, .Rasp = 0.15f, .Bleat = 0.55f, .Vibrato = 0.04f},
                {{{"mee", 0.2f, {1, 1.3f}}}, {{"maa", 0.2f, {1.1f, 1.4f}}}},
                {{{"maaaaaa", 0.7f, {1.4f, 1.5f, 0.9f}}}, Wail()},
                {{{"meeeeee", 0.6f, {1.1f, 1.4f, 1.5f}}}, Repeat(2, {"maaa", 0.27f, {1.1f, 1.25f}}, 1.26f)}};
    case Family::Horse:
        return {{.Hertz = 360, .Smallness = 1.2f, .Rasp = 0.25f, .Breath = 0.12f, .Bleat = 0.4f, .Vibrato = 0.09f},
                {Hup(), {{"nee", 0.2f, {1.2f, 1.9f}}}},
                {{{"niieeaa", 0.75f, {2.2f, 2.6f, 1.6f, 0.7f}}}, Yelp()},
                {{{"wiiieee", 0.7f, {1.4f, 2.7f, 2.3f, 1.5f}}},
                 {{"hiii", 0.25f, {2, 2.4f}}, {"haao", 0.35f, {0.85f, 0.7f}}}}};
    case Family::Snake:
        // An "s" has air but no buzz, so the second half of "aaoussss" is pure hiss, whatever its
        // pitch contour says.
        return {{.Hertz = 380, .Smallness = 1.4f, .Breath = 0.3f},
                {{{"ssii", 0.2f, {1, 1.6f}}}, {{"hiss", 0.2f, {1.3f, 1.6f}}}},
                {{{"aaoussss", 0.7f, {1.8f, 1, 0.8f}}}, Yelp()},
                {{{"yeeessss", 0.6f, {1.1f, 1.7f, 1.4f}}}, Repeat(4, {"sii", 0.11f, {1.4f, 1.7f}}, 1.05f)}};
    case Family::Monster:
        return {{.Hertz = 130, .Smallness = 0.95f, .Rasp = 0.45f, .Breath = 0.15f, .Vibrato = 0.035f},
                {Hup(), {{"mua", 0.22f, {0.9f, 1.35f}}}, {{"hurr", 0.2f, {1, 1.3f}}}},
                {{{"muaaouu", 0.8f, {1.2f, 1.7f, 1.2f, 0.6f}}}, Ouch()},
                {Repeat(4, {"haa", 0.15f, {1.5f, 1.6f, 1.35f}}, 0.92f), {{"mmuuuu", 0.7f, {0.9f, 1.4f, 1.5f, 1.1f}}}}};
    case Family::Spook:
        // The first victory is a cackle of six short syllables in 0.66 seconds, each 0.94 times
        // the pitch of the last.
        return {{.Hertz = 410, .Smallness = 1.35f, .Breath = 0.22f, .Vibrato = 0.06f},
                {Whee(), {{"huu", 0.22f, {1, 1.6f}}}, {{"hii", 0.14f, {1.5f, 1.9f}}}},
                {{{"wuuuouu", 0.85f, {1.2f, 2, 1.4f, 1.6f, 0.7f}}}, Wail()},
                {Repeat(6, {"hee", 0.09f, {1.9f, 2.1f}}, 0.94f), Yahoo()}};
    }
    // Reached just for a value outside the enum. The empty lists then yield no takes.
    return {};
}

} // namespace Voices
