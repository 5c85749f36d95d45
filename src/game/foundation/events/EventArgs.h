#pragma once

#include "BrambleFramework/audio/AudCat.h"
#include "game/foundation/GameMode.h"
#include "game/foundation/events/EventEnums.h"
#include "game/foundation/resources/CourseRsc.h"

#include <string>
#include <utility>
#include <vector>

class AvatarDef;
class PlayerBot;

/// The base of the records that events carry. The firer makes one, every handler reads it, and nobody keeps it.
class EventArgs {};

/// The avatar that is now selected, and the state of the collection.
class AvatarEventArgs : public EventArgs {
public:
    AvatarEventArgs(const AvatarDef* definition, bool owned, int ownedTotal, int avatarTotal)
        : Definition(definition), Owned(owned), OwnedTotal(ownedTotal), AvatarTotal(avatarTotal) {}

    const AvatarDef* Definition;
    bool Owned;
    int OwnedTotal;
    int AvatarTotal;
};

/// A step of the campaign.
class ChallengeEventArgs : public EventArgs {
public:
    ChallengeEventArgs(Chal type, int logicalLevelId) : Type(type), LogicalLevelId(logicalLevelId) {}

    Chal Type;
    int LogicalLevelId; ///< Counted from 1: the level about to be played, or just won.
};

/// Asks a course stream for its next chunk. In the campaign, making one for the main course uses up a chunk of the
/// level.
class ChunkEventArgs : public EventArgs {
public:
    explicit ChunkEventArgs(int streamId);

    int StreamId;  ///< 0 is the main course.
    bool Override; ///< `Chunk` is prescribed; otherwise the stream chooses.
    ChunkRsc Chunk;
};

/// Coins to pay out.
class CoinShowerEventArgs : public EventArgs {
public:
    CoinShowerEventArgs(int amount, int iconRep, bool useMult, bool promised = false)
        : Amount(amount), IconRep(iconRep), UseMult(useMult), Promised(promised) {}

    int Amount;  ///< Before the multiplier.
    int IconRep; ///< Coins for each flying icon; 0 leaves it to the display.
    bool UseMult;
    bool Promised; ///< The coins are stored already, by `Coins::Promise`, and this shower keeps that promise.
};

/// The new graphics detail.
class DetailEventArgs : public EventArgs {
public:
    explicit DetailEventArgs(bool high) : High(high) {}

    bool High;
};

/// A step of the feedback form.
class FeedbackEventArgs : public EventArgs {
public:
    explicit FeedbackEventArgs(FeedbackState state) : State(state) {}

    FeedbackState State;
};

/// The foe appeared, or went away.
class FoeEventArgs : public EventArgs {
public:
    explicit FoeEventArgs(bool spawned) : Spawned(spawned) {}

    bool Spawned;
};

/// The rival whose ragdoll has run its course.
class KnockoutBotEventArgs : public EventArgs {
public:
    explicit KnockoutBotEventArgs(PlayerBot* bot) : Bot(bot) {}

    PlayerBot* Bot;
};

/// The cause of a knockout.
class KnockoutEventArgs : public EventArgs {
public:
    explicit KnockoutEventArgs(std::string source) : Source(std::move(source)) {}

    std::string Source; ///< In lower case: an obstacle's name, "foe", "vstimer", ...
};

/// The stake that was chosen.
class MatchmakeEventArgs : public EventArgs {
public:
    explicit MatchmakeEventArgs(int anteId) : AnteId(anteId) {}

    int AnteId; ///< Its place in the table of stakes.
};

/// A message box to open.
class ModalMsgEventArgs : public EventArgs {
public:
    ModalMsgEventArgs(bool localised, std::string title, std::string body, ModalMsgId id)
        : Localised(localised), Title(std::move(title)), Body(std::move(body)), Id(id) {}

    bool Localised; ///< Title and body are keys of the localisation table.
    std::string Title;
    std::string Body;
    ModalMsgId Id;
};

/// The message box that closed.
class ModalMsgClosedEventArgs : public EventArgs {
public:
    explicit ModalMsgClosedEventArgs(ModalMsgId id) : Id(id) {}

    ModalMsgId Id; ///< Never `None`.
};

/// The mode that was chosen.
class ModeEventArgs : public EventArgs {
public:
    explicit ModeEventArgs(GameMode mode) : Mode(mode) {}

    GameMode Mode;
};

/// A category of sound was muted or unmuted.
class MuteEventArgs : public EventArgs {
public:
    MuteEventArgs(AudCat cat, bool mute) : Cat(cat), Mute(mute) {}

    AudCat Cat;
    bool Mute;
};

/// Notifications were switched on or off.
class NotifyEventArgs : public EventArgs {
public:
    explicit NotifyEventArgs(bool enable) : Enable(enable) {}

    bool Enable;
};

/// What made an offer.
class OfferEventArgs : public EventArgs {
public:
    explicit OfferEventArgs(std::string source) : Source(std::move(source)) {}

    std::string Source; ///< In lower case: "revivemenu", "skiplvl", "earncoins" or "winprize".
};

/// The outcome of an offerwall.
class OfferwallEventArgs : public EventArgs {
public:
    OfferwallEventArgs(OfferwallResult result, int credits) : Result(result), Credits(credits) {}

    OfferwallResult Result;
    int Credits;
};

/// The answer to the last request for a permission.
class PermitEventArgs : public EventArgs {
public:
    PermitEventArgs(PermitCode perm, bool granted) : Perm(perm), Granted(granted) {}

    PermitCode Perm;
    bool Granted;
};

/// Opens or closes the prize machine.
class PrizeEventArgs : public EventArgs {
public:
    explicit PrizeEventArgs(bool open) : Open(open) {}

    bool Open;
};

/// The promotions to list, in order.
class PromoEventArgs : public EventArgs {
public:
    explicit PromoEventArgs(std::vector<PromoItem> items) : Items(std::move(items)) {}

    std::vector<PromoItem> Items;
};

/// What granted a reward.
class RewardEventArgs : public EventArgs {
public:
    explicit RewardEventArgs(std::string source) : Source(std::move(source)) {}

    std::string Source; ///< In lower case: "freegift", "quest", "revivemenu", ...
};

/// The distance run.
class ScoreEventArgs : public EventArgs {
public:
    ScoreEventArgs(int score, float scoreReal) : Score(score), ScoreReal(scoreReal) {}

    int Score; ///< Without its fraction.
    float ScoreReal;
};

/// Shields were equipped or put away.
class ShieldEventArgs : public EventArgs {
public:
    explicit ShieldEventArgs(bool active) : Active(active) {}

    bool Active;
};

/// A hit used up the shield.
class ShieldConsumedEventArgs : public EventArgs {
public:
    explicit ShieldConsumedEventArgs(bool playerSurvived) : PlayerSurivved(playerSurvived) {}

    bool PlayerSurivved; ///< The run goes on.
};

/// Shields to pay out.
class ShieldShowerEventArgs : public EventArgs {
public:
    ShieldShowerEventArgs(int amount, int iconRep, bool useMult) : Amount(amount), IconRep(iconRep), UseMult(useMult) {}

    int Amount;  ///< Before the multiplier.
    int IconRep; ///< Shields for each flying icon; 0 leaves it to the display.
    bool UseMult;
};

/// A change of the time scale.
class TimeScaleEventArgs : public EventArgs {
public:
    TimeScaleEventArgs(float from, float to) : From(from), To(to) {}

    float From;
    float To;
};

/// The end of a pause.
class UnpauseEventArgs : public EventArgs {
public:
    /// Whether the player is in control at the moment of asking.
    bool IsGameplay() const;
};

/// How a rewarded video ended.
class VideoEndEventArgs : public EventArgs {
public:
    explicit VideoEndEventArgs(VideoResult result) : Result(result) {}

    VideoResult Result;
};

/// The outcome of a match.
class VsResultEventArgs : public EventArgs {
public:
    static constexpr int Draw = -10;
    static constexpr int Disconnected = -11; ///< This player lost by losing the connection.

    VsResultEventArgs(int winnerId, int pot) : WinnerId(winnerId), Pot(pot) {}

    int WinnerId; ///< The winner's number in the room, `Draw` or `Disconnected`.
    int Pot;      ///< The coins at stake.
};

/// Opens or closes the wait screen.
class WaitEventArgs : public EventArgs {
public:
    WaitEventArgs(bool enable, std::string id, std::string locKey, float deactivateDelay)
        : Enable(enable), Id(std::move(id)), LocKey(std::move(locKey)), DeactivateDelay(deactivateDelay) {}

    bool Enable;
    std::string Id;        ///< Only a close with the same id closes the screen.
    std::string LocKey;    ///< Of the message; may be empty.
    float DeactivateDelay; ///< Seconds that the screen stays after a close.
};
