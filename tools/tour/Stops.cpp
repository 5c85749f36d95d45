#include "game/foundation/Stats.h"
#include "game/foundation/events/EventManager.h"
#include "game/rewards/avatars/Avatars.h"
#include "game/services/social/SocialManager.h"
#include "tour/RewardStops.h"
#include "tour/ServiceStops.h"
#include "tour/Tour.h"

std::span<const Tour::Stop> Tour::Stops() {
    using enum Place;
    using Bus = EventManager;

    static const Stop stops[] = {
        {"fan-out", Title, Bus::FireFanout},
        {"modes", Title, Bus::FireModeMenu},
        {"options", Title, Bus::FireOptions},
        {"languages", Title, Bus::FireLanguage},
        {"credits", Title, Bus::FireCredits},
        {"statistics", Title, [] { Stats::TotalRun = Stats::TotalVictory = 1234567, Bus::FireStats(); }},
        {"recording", Title, Bus::FireRecord},
        {"quit", Title, Bus::FireQuitMenu},
        {"avatar-info", Title, [] { Avatars::SetIdx(Avatars::SkiffGirlIdx), Bus::FireAvatarInfo(); }},
        {"how-to-play", Title,
         [] {
             Bus::FireModalMsg({true, "TuteMoveTitle", "TuteMove3D", ModalMsgId::None});
         }},
        {"campaign-end", Title,
         [] {
             Bus::FireChallenge({Chal::End, 0});
         }},
        {"locked", Title,
         [] {
             Bus::FireAvatar({&Avatars::GetDefinition(1), false, 85, 86});
         },
         0.4f, Avatars::FireNewSelection},
        {"wait", Title,
         [] {
             Bus::FireWait({true, "Tour", "", 0});
         }},

        {"pause", Run, Bus::FirePause, 0, [] { Bus::FireUnpause({}); }},
        {"revive", Run, Bus::FireReviveOffer},
        {"level-start", Run,
         [] {
             Bus::FireChallenge({Chal::Start, 7});
         }},
        {"level-won", Run,
         [] {
             Bus::FireChallenge({Chal::Complete, 1250});
         }},
        {"level-skip", Run, Bus::FireChallengeSkipOffer},

        {"stakes", Title, Bus::FireAnte},
        {"countdown", Run, Bus::FireVsTimer},
        {"match-result", Run, [] { Bus::FireVsResult(VsResultEventArgs(VsResultEventArgs::Disconnected, 0)); }},

        {"quest-notice", Title, ShowQuestNotice, 1},
        {"promotions", Title, ListPromotions},
        {"more-incentives", GameOver, OfferMore, 5, OfferAsBefore},
        {"coin-shower", GameOver, [] { Bus::FireCoinShower(CoinShowerEventArgs(500, 0, true)); }, 3.1f},
        {"prize-machine", GameOver, OpenMachine, 0.6f, CloseMachine},
        {"prize-avatar", GameOver, PlayMachine, 2.5f, CloseMachine},
        {"prize-shields", GameOver, PlayMachine, 2.5f, CloseMachine},

        {"cloud-save", Title, Bus::FireCloudSave},
        {"feedback", Title, [] { Bus::FireFeedback(FeedbackEventArgs(FeedbackState::Open)); }},
        {"video", Title, PlayVideo, 3.7f, LeaveServices},
        {"competitors", GameOver, SignedIn(Bus::FireCompete), 0.7f, LeaveServices},
        {"achievements", GameOver, SignedIn(SocialManager::ShowAchievementsUI), 0.7f, LeaveServices},
        {"leaderboards", GameOver, SignedIn(SocialManager::ShowLeaderboardUI), 0.7f, LeaveServices},
        {"share", GameOver, Bus::FireShare, 2},
    };
    return stops;
}
