#pragma once

#include "engine/core/Event.h"
#include "game/foundation/events/EventArgs.h"

/// The bus through which the parts of the game talk. Whoever announces something calls its `Fire` operation;
/// components `Listen` to its event while they are enabled, and static managers `Subscribe` once at start-up.
class EventManager {
public:
    using GenericAction = Delegate<>;
    using AvatarAction = Delegate<AvatarEventArgs>;
    using ChallengeAction = Delegate<ChallengeEventArgs>;
    using ChunkAction = Delegate<ChunkEventArgs>;
    using CoinShowerAction = Delegate<CoinShowerEventArgs>;
    using DetailAction = Delegate<DetailEventArgs>;
    using FeedbackAction = Delegate<FeedbackEventArgs>;
    using FoeAction = Delegate<FoeEventArgs>;
    using KnockoutBotAction = Delegate<KnockoutBotEventArgs>;
    using KnockoutAction = Delegate<KnockoutEventArgs>;
    using MatchmakeAction = Delegate<MatchmakeEventArgs>;
    using ModalMsgAction = Delegate<ModalMsgEventArgs>;
    using ModalMsgClosedAction = Delegate<ModalMsgClosedEventArgs>;
    using ModeAction = Delegate<ModeEventArgs>;
    using MuteAction = Delegate<MuteEventArgs>;
    using NotifyAction = Delegate<NotifyEventArgs>;
    using OfferAction = Delegate<OfferEventArgs>;
    using OfferwallAction = Delegate<OfferwallEventArgs>;
    using PermitAction = Delegate<PermitEventArgs>;
    using PrizeAction = Delegate<PrizeEventArgs>;
    using PromoAction = Delegate<PromoEventArgs>;
    using RewardAction = Delegate<RewardEventArgs>;
    using ScoreAction = Delegate<ScoreEventArgs>;
    using ShieldAction = Delegate<ShieldEventArgs>;
    using ShieldConsumedAction = Delegate<ShieldConsumedEventArgs>;
    using ShieldShowerAction = Delegate<ShieldShowerEventArgs>;
    using TimeScaleAction = Delegate<TimeScaleEventArgs>;
    using UnpauseAction = Delegate<UnpauseEventArgs>;
    using VideoEndAction = Delegate<VideoEndEventArgs>;
    using VsResultAction = Delegate<VsResultEventArgs>;
    using WaitAction = Delegate<WaitEventArgs>;

    static inline Event<> On3dTouch;               ///< Opens the pressure-touch tuning screen.
    static inline Event<> OnAnte;                  ///< Opens the Versus stake screen.
    static inline Event<AvatarEventArgs> OnAvatar; ///< Another avatar was selected, or one was won.
    static inline Event<> OnAvatarInfo;            ///< Opens the avatar information screen.
    static inline Event<ChallengeEventArgs>
        OnChallenge;                             ///< A campaign level began or was won, or the campaign is over.
    static inline Event<> OnChallengeSkip;       ///< The player paid to skip the level.
    static inline Event<> OnChallengeSkipOffer;  ///< Opens the offer to skip the level.
    static inline Event<ChunkEventArgs> OnChunk; ///< A course stream is to lay its next chunk.
    static inline Event<> OnCloudSave;           ///< A cloud save was written.
    static inline Event<CoinShowerEventArgs> OnCoinShower;         ///< Pays out coins with a shower.
    static inline Event<> OnCompete;                               ///< Opens the competitors panel.
    static inline Event<> OnCredits;                               ///< Opens the credits.
    static inline Event<DetailEventArgs> OnDetail;                 ///< The graphics detail changed.
    static inline Event<> OnDragStop;                              ///< The carousel came to rest.
    static inline Event<> OnFanout;                                ///< Opens or closes the fan-out menu.
    static inline Event<FeedbackEventArgs> OnFeedback;             ///< The feedback form is asked for, closed or sent.
    static inline Event<FoeEventArgs> OnFoe;                       ///< The foe came or went.
    static inline Event<> OnGame;                                  ///< The player takes control of the run.
    static inline Event<> OnGameOver;                              ///< The run is over for good.
    static inline Event<> OnIntro;                                 ///< The run starts with the intro.
    static inline Event<> OnJump;                                  ///< The avatar jumped or bounced.
    static inline Event<> OnKnockout;                              ///< The avatar was knocked out.
    static inline Event<KnockoutBotEventArgs> OnKnockoutBot;       ///< A rival's ragdoll has run its course.
    static inline Event<KnockoutEventArgs> OnKnockoutDetailed;     ///< Follows `Knockout` with its cause.
    static inline Event<> OnLanguage;                              ///< Opens the language screen.
    static inline Event<MatchmakeEventArgs> OnMatchmake;           ///< A stake was chosen.
    static inline Event<ModalMsgEventArgs> OnModalMsg;             ///< Opens a message box.
    static inline Event<ModalMsgClosedEventArgs> OnModalMsgClosed; ///< A message box with an id was closed.
    static inline Event<ModeEventArgs> OnMode;                     ///< A game mode was chosen.
    static inline Event<> OnModeMenu;                              ///< Opens the mode screen.
    static inline Event<MuteEventArgs> OnMute;                     ///< Music or effects were muted or unmuted.
    static inline Event<NotifyEventArgs> OnNotify;                 ///< Notifications were switched on or off.
    static inline Event<OfferEventArgs> OnOffer;                   ///< An offer was put before the player.
    static inline Event<OfferwallEventArgs> OnOfferwall;           ///< An offerwall ended.
    static inline Event<> OnOptions;                               ///< Opens the options.
    static inline Event<> OnPause;                                 ///< The run is paused.
    static inline Event<PermitEventArgs> OnPermit;                 ///< A permission request was answered.
    static inline Event<> OnPlay;                                  ///< The course and the player are built.
    static inline Event<> OnPostPlay;                              ///< The last step of starting a run.
    static inline Event<> OnPrePlay;                               ///< The first step of starting a run.
    static inline Event<PrizeEventArgs> OnPrize;                   ///< The prize machine opens or closes.
    static inline Event<PromoEventArgs> OnPromo;                   ///< Opens the promotion list.
    static inline Event<> OnQuit;                                  ///< The program is quitting.
    static inline Event<> OnQuitMenu;                              ///< Asks whether to quit.
    static inline Event<> OnRecord;                                ///< Opens the recording screen.
    static inline Event<> OnRestart;                               ///< The run is torn down and the title returns.
    static inline Event<> OnRevive;                                ///< The avatar stands again at the revive point.
    static inline Event<> OnReviveOffer;                           ///< Opens the offer of a revive.
    static inline Event<RewardEventArgs> OnReward;                 ///< A reward was granted.
    static inline Event<ScoreEventArgs> OnScore;                   ///< The distance run, at a knockout.
    static inline Event<> OnShare;                                 ///< Opens the share screen.
    static inline Event<> OnShareSocial;                           ///< The player shared the capture.
    static inline Event<ShieldEventArgs> OnShield;                 ///< Shields were equipped or put away.
    static inline Event<ShieldConsumedEventArgs> OnShieldConsumed; ///< A hit used up the shield bubble.
    static inline Event<ShieldShowerEventArgs> OnShieldShower;     ///< Pays out shields with a shower.
    static inline Event<> OnSignIn;                                ///< Signed in to the game services.
    static inline Event<> OnSignOut;                               ///< Signed out of the game services.
    static inline Event<> OnStats;                                 ///< Opens the statistics.
    static inline Event<> OnStatsTotal;                            ///< A run was added to the totals.
    static inline Event<> OnTeleport;                              ///< A revive was taken.
    static inline Event<TimeScaleEventArgs> OnTimeScale;           ///< Slow motion began or ended.
    static inline Event<UnpauseEventArgs> OnUnpause;               ///< The pause is over.
    static inline Event<> OnVictory;                               ///< The avatar cheered.
    static inline Event<VideoEndEventArgs> OnVideoEnd;             ///< A rewarded video ended.
    static inline Event<VsResultEventArgs> OnVsResult;             ///< The match is decided.
    static inline Event<> OnVsTimer;                               ///< The survivor's countdown starts.
    static inline Event<WaitEventArgs> OnWait;                     ///< Opens or closes the wait screen.

    static void Fire3dTouch() { On3dTouch.Fire(); }
    static void FireAnte() { OnAnte.Fire(); }
    static void FireAvatar(const AvatarEventArgs& e) { OnAvatar.Fire(e); }
    static void FireAvatarInfo() { OnAvatarInfo.Fire(); }
    static void FireChallenge(const ChallengeEventArgs& e) { OnChallenge.Fire(e); }
    static void FireChallengeSkip() { OnChallengeSkip.Fire(); }
    static void FireChallengeSkipOffer() { OnChallengeSkipOffer.Fire(); }
    static void FireChunk(const ChunkEventArgs& e) { OnChunk.Fire(e); }
    static void FireCloudSave() { OnCloudSave.Fire(); }
    static void FireCoinShower(const CoinShowerEventArgs& e) { OnCoinShower.Fire(e); }
    static void FireCompete() { OnCompete.Fire(); }
    static void FireCredits() { OnCredits.Fire(); }
    static void FireDetail(const DetailEventArgs& e) { OnDetail.Fire(e); }
    static void FireDragStop() { OnDragStop.Fire(); }
    static void FireFanout() { OnFanout.Fire(); }
    static void FireFeedback(const FeedbackEventArgs& e) { OnFeedback.Fire(e); }
    static void FireFoe(const FoeEventArgs& e) { OnFoe.Fire(e); }
    static void FireGame() { OnGame.Fire(); }
    static void FireGameOver() { OnGameOver.Fire(); }
    static void FireIntro() { OnIntro.Fire(); }
    static void FireJump() { OnJump.Fire(); }
    static void FireKnockout() { OnKnockout.Fire(); }
    static void FireKnockoutBot(const KnockoutBotEventArgs& e) { OnKnockoutBot.Fire(e); }
    static void FireKnockoutDetailed(const KnockoutEventArgs& e) { OnKnockoutDetailed.Fire(e); }
    static void FireLanguage() { OnLanguage.Fire(); }
    static void FireMatchmake(const MatchmakeEventArgs& e) { OnMatchmake.Fire(e); }
    static void FireModalMsg(const ModalMsgEventArgs& e) { OnModalMsg.Fire(e); }
    static void FireModalMsgClosed(const ModalMsgClosedEventArgs& e) { OnModalMsgClosed.Fire(e); }
    static void FireMode(const ModeEventArgs& e) { OnMode.Fire(e); }
    static void FireModeMenu() { OnModeMenu.Fire(); }
    static void FireMute(const MuteEventArgs& e) { OnMute.Fire(e); }
    static void FireNotify(const NotifyEventArgs& e) { OnNotify.Fire(e); }
    static void FireOffer(const OfferEventArgs& e) { OnOffer.Fire(e); }
    static void FireOfferwall(const OfferwallEventArgs& e) { OnOfferwall.Fire(e); }
    static void FireOptions() { OnOptions.Fire(); }
    static void FirePause() { OnPause.Fire(); }
    static void FirePermit(const PermitEventArgs& e) { OnPermit.Fire(e); }
    static void FirePlay() { OnPlay.Fire(); }
    static void FirePostPlay() { OnPostPlay.Fire(); }
    static void FirePrePlay() { OnPrePlay.Fire(); }
    static void FirePrize(const PrizeEventArgs& e) { OnPrize.Fire(e); }
    static void FirePromo(const PromoEventArgs& e) { OnPromo.Fire(e); }
    static void FireQuit() { OnQuit.Fire(); }
    static void FireQuitMenu() { OnQuitMenu.Fire(); }
    static void FireRecord() { OnRecord.Fire(); }
    static void FireRestart() { OnRestart.Fire(); }
    static void FireRevive() { OnRevive.Fire(); }
    static void FireReviveOffer() { OnReviveOffer.Fire(); }
    static void FireReward(const RewardEventArgs& e) { OnReward.Fire(e); }
    static void FireScore(const ScoreEventArgs& e) { OnScore.Fire(e); }
    static void FireShare() { OnShare.Fire(); }
    static void FireShareSocial() { OnShareSocial.Fire(); }
    static void FireShield(const ShieldEventArgs& e) { OnShield.Fire(e); }
    static void FireShieldConsumed(const ShieldConsumedEventArgs& e) { OnShieldConsumed.Fire(e); }
    static void FireShieldShower(const ShieldShowerEventArgs& e) { OnShieldShower.Fire(e); }
    static void FireSignIn() { OnSignIn.Fire(); }
    static void FireSignOut() { OnSignOut.Fire(); }
    static void FireStats() { OnStats.Fire(); }
    static void FireStatsTotal() { OnStatsTotal.Fire(); }
    static void FireTeleport() { OnTeleport.Fire(); }
    static void FireTimeScale(const TimeScaleEventArgs& e) { OnTimeScale.Fire(e); }
    static void FireUnpause(const UnpauseEventArgs& e) { OnUnpause.Fire(e); }
    static void FireVictory() { OnVictory.Fire(); }
    static void FireVideoEnd(const VideoEndEventArgs& e) { OnVideoEnd.Fire(e); }
    static void FireVsResult(const VsResultEventArgs& e) { OnVsResult.Fire(e); }
    static void FireVsTimer() { OnVsTimer.Fire(); }
    static void FireWait(const WaitEventArgs& e) { OnWait.Fire(e); }
};
