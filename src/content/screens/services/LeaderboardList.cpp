/*
 * Shows the leaderboards one at a time, with buttons to turn between them. Loading is a chain of
 * requests: Load asks for the top scores, AddOwnScore for the player's own, AddNames for the
 * profiles behind the ids, and Show then fills the list. Each step passes its handler through
 * Then, which ends the chain when the screen has closed, the board has changed or the request has
 * failed. Build must come first, since it selects the board that OnStart loads.
 */
#include "content/kit/Tints.h"
#include "content/screens/services/ServiceList.h"
#include "content/screens/services/ServiceScreens.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "game/foundation/Settings.h"
#include "game/services/social/SocialManager.h"

#include <algorithm>

using namespace Kit;

namespace {

using Scores = std::vector<BoardScore>;

// Both the number of scores asked for and the rank beyond which the player's own score is added.
constexpr int RowsShown = 25;

void AddRank(SceneObject& row, int rank, const TextStyle& style) {
    constexpr std::array Metals{Palette::Coin, Palette::Off, Palette::Orange};
    const auto place = Panel(row, "Rank").Sized(88, 88).At(Anchor::Left, {68, 0});
    // Ranks count from 1: ranks 1 to 3 take Metals[0] to Metals[2], and from 4 on the number
    // stands without a medal.
    if (rank > std::ssize(Metals)) {
        PlainLabel(place, std::to_string(rank), style);
        return;
    }
    const Color metal = Metals[rank - 1];
    Plate(Plate(place, Darker(metal, 0.25f), 44), metal, 40).Inset({4, 8, 4, 0});
    // The face of the medal is inset 8 below and 0 above, and the number has the same insets to
    // stay in its middle.
    PlainLabel(place, std::to_string(rank), OnColor(metal, 48)).Inset({0, 8, 0, 0});
}

void AddRow(SceneObject& list, const BoardScore& score, const std::string& name, bool own) {
    constexpr float Edge = 40, Gap = 16, NameStart = 140;
    // A score is shown whole, on one line, so a long one takes the room it needs from the name, which is cut short. Any
    // score fits the widest room; only a formatted text longer than a number can be is cut.
    constexpr float ScoreRoom = 184, WidestScore = 440;
    const TextStyle style = own ? TextStyle{48, Colors::White} : OnCard(48);
    const auto row = Plate(list, own ? Palette::Plain : Palette::Well, 40).Named(own ? "OwnRow" : "OtherRow").High(120);
    AddRank(row, score.Rank, style);
    const auto value = PlainLabel(row, score.FormattedValue, style.Aligned(Anchor::Right)).Named("TxtScore");
    value->Ellipsis = true;
    // The text has to be in place before it is measured. One 300 wide keeps its 300, and the name
    // then stops 40 + 300 + 16 = 356 short of the right edge; one 90 wide still gets 184, so that
    // names beside short scores end at the same place.
    const float width = std::clamp(value->PreferredSize().x, ScoreRoom, WidestScore);
    value.Frame().Stretch({1, 0}, {1, 1}, {-Edge - width, 8, Edge, 8});
    NameLabel(row, name, style.Aligned(Anchor::Left)).Named("TxtName").Inset({NameStart, 8, Edge + width + Gap, 8});
}

/// The top of one board at a time, with the player's own row after it if that is further down.
class LeaderboardList : public ServiceList {
public:
    void Build() {
        const Dialog dialog = AddDialog("Leaderboards", Palette::Plain);
        const auto picker = Row(dialog.Body, 16).High(140);
        const auto previous = RoundButton(picker, "BtnPrevious", Icon::Play, Palette::Violet, 116);
        previous.OnClick(*this, [this] { Turn(-1); });
        // Both buttons use the Play icon, which points forwards, so the symbol is mirrored here.
        // Scaling the child leaves the button itself as it is.
        FaceOf(previous).Child("Symbol")->SetLocalScale({-1, 1, 1});
        const auto heading = Column(picker, 0).High(140).Flexible();
        Title = Label(heading, "", OnCard(58)).High(76);
        Measure = Label(heading, "", Note(36)).High(48);
        RoundButton(picker, "BtnNext", Icon::Play, Palette::Violet, 116).OnClick(*this, [this] { Turn(1); });
        AddList(dialog.Body);

        // Opens on the board of the current mode. If no board has that id, the index equals the
        // number of boards, and Select wraps it round to the first.
        const auto current = std::ranges::find(Boards(), SocialManager::BoardOf(Settings::Mode), &CatalogueEntry::Id);
        Select(int(current - Boards().begin()));
    }

private:
    static const std::vector<CatalogueEntry>& Boards() { return GameServices::Get().LeaderboardCatalogue(); }

    void OnStart() override { Load(); }

    void Select(int board) {
        // Wraps at both ends. Adding the size first keeps the remainder from going negative: with
        // 4 boards, -1 becomes 3 and 4 becomes 0. The catalogue must hold at least one board.
        Board = (board + int(Boards().size())) % int(Boards().size());
        Title->Key = Boards()[Board].Title;
        Title->TxtVars = {Boards()[Board].Goal, Boards()[Board].Tier};
        Measure->Key = Boards()[Board].Description;
    }

    void Turn(int step) {
        Select(Board + step);
        // Select only stores the new keys and variables, so labels already on screen have to be
        // told to show them.
        Title->Refresh();
        Measure->Refresh();
        // Removes the old board's rows at once, so that they do not stand under the new title
        // during the wait.
        Clear("Wait");
        Load();
    }

    /// A handler that passes a good answer to `next`, unless the screen has closed or turned to another board.
    template <class Next>
    auto Then(Next next) {
        // Remembers the board that was showing when the request was made. The steps passed as
        // `next` use `this` directly, which is sound only because the Ref is tested here before
        // they run.
        return [list = Ref<LeaderboardList>(this), board = Board, next](const auto& answer) {
            if (!list || list->Board != board)
                return;
            if (answer)
                next(*answer);
            else
                list->Clear("ErrOcc");
        };
    }

    void Load() {
        // Read again at each load; without a local user the id is empty.
        const std::optional<UserProfile>& player = GameServices::Get().LocalUser();
        PlayerId = player ? player->Id : "";
        GameServices::Get().LoadScoresByRank(Boards()[Board].Id, 1, RowsShown,
                                             Then([this](const Scores& top) { AddOwnScore(top); }));
    }

    void AddOwnScore(const Scores& top) {
        // The handler takes a copy of `top`, as the answer it refers to may be gone by the time
        // this one arrives.
        GameServices::Get().LoadScoresOfUser(Boards()[Board].Id, PlayerId, Then([=, this](const Scores& own) {
                                                 Scores scores = top;
                                                 // Rank 25 is already among the top rows, so only a
                                                 // rank of 26 or more is added, which also keeps the
                                                 // player from appearing twice.
                                                 if (!own.empty() && own.front().Rank > RowsShown)
                                                     scores.push_back(own.front());
                                                 AddNames(scores);
                                             }));
    }

    void AddNames(const Scores& scores) {
        // Scores carry only user ids, so the names are fetched last, when the own score has joined
        // the list and one request covers them all.
        GameServices::Get().LoadUsers(UserIdsOf(scores), Then([=, this](const auto& users) { Show(scores, users); }));
    }

    void Show(const Scores& scores, const std::vector<UserProfile>& users) {
        // Clearing here also means that two loads of the same board, after turning away and back,
        // leave one set of rows.
        Clear(scores.empty() ? "NoScores" : "");
        // A score whose user is not among the profiles gets no row.
        for (const BoardScore& score : scores)
            if (const auto user = std::ranges::find(users, score.UserId, &UserProfile::Id); user != users.end())
                AddRow(Rows(), score, user->Name, score.UserId == PlayerId);
    }

    Ref<LocText> Title;
    Ref<LocText> Measure;
    // An index into Boards(), kept in range by Select.
    int Board = 0;
    std::string PlayerId;
};

} // namespace

void RegisterLeaderboardList() {
    Resources::Register(std::string(GameServices::LeaderboardsScreen), [] {
        return Template::Make("Leaderboards", [](SceneObject& root) { root.Add<LeaderboardList>().Build(); });
    });
}
