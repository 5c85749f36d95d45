#include "BrambleFramework/util/Loading.h"
#include "engine/scene/Scene.h"
#include "game/foundation/Stats.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/gameplay/Layers.h"
#include "game/menus/run/GameMenu.h"
#include "game/modes/versus/Versus.h"
#include "game/rewards/avatars/Avatars.h"
#include "game/services/social/SocialManager.h"
#include "platform/multiplayer/Multiplayer.h"
#include "tour/RewardStops.h"
#include "tour/ServiceStops.h"
#include "tour/Tour.h"

namespace {

void PutAtFeet(PickupRsc kind) {
    const Vector3 place = Scene::FindWithTag(Tags::Player)->Position() + Axis::Up * 0.5f;
    Util::LoadResourceGO(ResourceNames::Get(kind))->Instantiate(place, NoRotation);
}

} // namespace

std::span<const Tour::Stop> Tour::Stops() {
    using enum Place;
    using Bus = EventManager;
    const auto open = [](std::string_view path) {
        Util::LoadResourceGO(path)->Instantiate(Scene::FindWithTag(Tags::MainCanvas));
    };
    const auto showRival = [](bool shown) {
        Scene::Find<GameMenu>()->PnlVersus->SetActive(shown);
        Scene::Find<GameMenu>()->PnlPause->SetActive(!shown);
    };
    const auto result = [](int winnerId) { return [winnerId] { Bus::FireVsResult({winnerId, 0}); }; };

    static const Stop stops[] = {
        {"fan-out", Title, Bus::FireFanout},
        {"modes", Title, Bus::FireModeMenu},
        {"options", Title, Bus::FireOptions},
        {"languages", Title, Bus::FireLanguage},
        {"credits", Title, Bus::FireCredits},
        {"statistics", Title, [] { Stats::TotalRun = Stats::TotalVictory = 1234567, Bus::FireStats(); }},
        {"recording", Title, Bus::FireRecord},
        {"pressure", Title, Bus::Fire3dTouch},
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

        {"versus-stake", Title, Bus::FireAnte},
        {"versus-searching", Title, [=] { open("Screens/MatchingMenu"); }, 5.3f},
        {"versus-matched", Title, [=] { Versus::CurrAnte = 150, open(Versus::RscMatchedMenu); }, 1.9f,
         [] { Versus::CurrAnte = 0; }},
        {"versus-full", Title,
         [] {
             Bus::FireModalMsg({true, "Err", "VsFull", ModalMsgId::None});
         }},
        {"versus-countdown", Run, [=] { showRival(true), Bus::FireVsTimer(); }, 0.7f, [=] { showRival(false); }},
        {"versus-win", Run, result(Multiplayer::ActorId()), 0.4f},
        {"versus-draw", Run, result(VsResult::DrawId), 0.4f},
        {"versus-loss", Run, result(VsResult::DisconId), 0.4f},

        {"pause", Run, Bus::FirePause, 0, [] { Bus::FireUnpause({}); }},
        {"mega-coin", Run, [] { PutAtFeet(PickupRsc::MegaCoin); }, 0.4f},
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

        {"quest-notice", Title, ShowQuestNotice, 1},
        {"promotions", Title, ListPromotions},
        {"versus-game-over", GameOver, [] { Scene::Find<GameMenu>()->PnlVersus->SetActive(true); }, 0.4f,
         [] { Scene::Find<GameMenu>()->PnlVersus->SetActive(false); }},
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
