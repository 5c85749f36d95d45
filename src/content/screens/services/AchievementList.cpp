/*
 * Shows the player's achievements with a tally above them. Build lays out the dialog when the
 * template is made, and OnStart asks the service for the player's progress. The answer goes to
 * Show, which joins it with the catalogue, sorts it and fills both the rows and the tally; a
 * failed answer puts an error text in place of the list.
 */
#include "content/kit/Tints.h"
#include "content/screens/services/ServiceList.h"
#include "content/screens/services/ServiceScreens.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "platform/gameservices/GameServices.h"

#include <algorithm>

using namespace Kit;

namespace {

/// An achievement, and how far the player has come with it, from 0 to 1.
struct Standing {
    // Points at the service's own catalogue entry, so a standing must not outlive the catalogue.
    const CatalogueEntry* Entry;
    float Progress;
};

void AddMedal(SceneObject& row, const Standing& standing) {
    const bool earned = standing.Progress >= 1;
    const Color metal = earned ? Palette::Coin : Palette::Off;
    const auto rim = Plate(row, Darker(metal, 0.25f), 60).Sized(120, 120).At(Anchor::Left, {88, 0});
    // The face is inset 10 below and 2 above, which lifts its centre by 4 and leaves a thicker rim
    // at the bottom. The symbol is raised by the same 4 to stay in the middle of the face.
    Plate(rim, metal, 54).Inset({6, 10, 6, 2});
    Picture(rim, earned ? Icon::Trophy : Icon::Lock, 68).Named(earned ? "Earned" : "Locked").At(Anchor::Centre, {0, 4});
}

void AddRow(SceneObject& list, const Standing& standing) {
    // Only a row that is under way has a gauge, and it is taller to make room for it. At exactly 0
    // or 1 the medal and the ground tell enough.
    const bool begun = standing.Progress > 0 && standing.Progress < 1;
    const Color ground = standing.Progress >= 1 ? Lighter(Palette::Coin, 0.75f) : Palette::Well;
    const auto row = Plate(list, ground, 44).Named(standing.Entry->Id).High(begun ? 204 : 168);
    AddMedal(row, standing);

    const auto lines = Column(row, 0).Inset({172, 8, 28, 8});
    // The title and the description take the same variables, so a translation may use the goal or
    // the tier in either.
    const LocVars vars{standing.Entry->Goal, standing.Entry->Tier};
    Label(lines, standing.Entry->Title, OnCard(44).Aligned(Anchor::Left)).High(60)->SetVars(vars);
    Label(lines, standing.Entry->Description, Note(32).Aligned(Anchor::Left)).High(begun ? 60 : 72)->SetVars(vars);
    if (begun) {
        const auto gauge = Row(lines, 16).High(44);
        const auto bar = ProgressBar(gauge, "Progress", Palette::Go, 26).Flexible();
        bar->Value = standing.Progress;
        bar.Object().GetInChildren<UiImage>()->Tint = Palette::Paper;
        // The cast cuts off the fraction, so 0.999 reads 99% and an unearned achievement does not
        // claim to be complete.
        PlainLabel(gauge, Format("{0}%", int(standing.Progress * 100)), OnCard(32)).Sized(90, 44);
    }
}

/// Every achievement, those nearest to being earned first.
class AchievementList : public ServiceList {
public:
    void Build() {
        const Dialog dialog = AddDialog("Achievements", Palette::Orange);
        const auto tally = Row(dialog.Body, 24).High(80);
        Picture(tally, Icon::Trophy, 80, Palette::Coin);
        Earned = ProgressBar(tally, "SldEarned", Palette::Coin, 40).Flexible();
        Count = PlainLabel(tally, "", OnCard(48)).Named("TxtEarned").Sized(180, 80);
        AddList(dialog.Body);
    }

private:
    void OnStart() override {
        // The answer may come after the player has left, so the handler holds a Ref and tests it
        // before it touches the screen.
        GameServices::Get().LoadAchievements([list = Ref<AchievementList>(this)](const auto& reported) {
            if (list && reported)
                list->Show(*reported);
            else if (list)
                list->Clear("ErrOcc");
        });
    }

    void Show(const std::vector<Achievement>& reported) {
        std::vector<Standing> standings;
        // The catalogue decides what is listed: an entry the service did not report counts as 0,
        // and a reported achievement outside the catalogue is passed over.
        for (const CatalogueEntry& entry : GameServices::Get().AchievementCatalogue()) {
            const auto found = std::ranges::find(reported, entry.Id, &Achievement::Id);
            // The cap matters to the tally, which counts progress equal to 1: a percentage of 120
            // has to end up as exactly 1.
            standings.push_back({&entry, found == reported.end() ? 0 : std::min(float(found->Percent / 100), 1.f)});
        }
        // Earned achievements lead, with a progress of 1. The stable sort keeps equal ones, such
        // as all those not yet begun, in catalogue order.
        std::ranges::stable_sort(standings, std::greater(), &Standing::Progress);

        // Takes away the waiting text before the rows go in.
        Clear();
        for (const Standing& standing : standings)
            AddRow(Rows(), standing);
        const auto earned = std::ranges::count(standings, 1.f, &Standing::Progress);
        // With 3 of 12 earned, the bar stands at 0.25 and the text reads 3/12.
        Earned->Value = float(earned) / float(standings.size());
        Count->Value = Format("{0}/{1}", earned, standings.size());
    }

    Ref<Slider> Earned;
    Ref<Text> Count;
};

} // namespace

void RegisterAchievementList() {
    Resources::Register(std::string(GameServices::AchievementsScreen), [] {
        return Template::Make("Achievements", [](SceneObject& root) { root.Add<AchievementList>().Build(); });
    });
}
