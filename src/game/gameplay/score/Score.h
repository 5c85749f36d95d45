#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/GameMode.h"

class LocText;
class Score3d;
class TweenCollection;

/// Shows the distance run on the text of its object, and keeps the best of each mode.
class Score : public Component {
public:
    Ref<Text> TxtHighScore;            ///< The line with the best, shown after a knockout.
    Ref<LocText> LocHighScore;         ///< Its text, with the best as placeholder.
    TemplatePtr PfbScore3d;            ///< The marker of the best on the course.
    Ref<TweenCollection> TopLeftTween; ///< The panel: it pulses for a new best, and otherwise plays its Out set.

    /// Whether the current mode counts distance.
    static bool ModeValid();
    static int GetHighScore(GameMode mode);
    static int GetHighScore();
    static void SaveHighScore(int score);

    float ScoreReal() const;
    int ScoreRounded() const { return int(ScoreReal()); }

    void Activate();
    /// Ends the run's score and reports it.
    void Deactivate();
    void Draw3d(int score);
    void Clear3d();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void OnRevive();
    void Show(int distance);
    /// Stores and posts the score if it beats the best.
    bool RecordBest();
    Routine TrackPlayer();

    Ref<SceneObject> PlayerTfm;
    Ref<Text> TxtScore;
    bool Track = false;
    std::vector<Ref<Score3d>> ScoreMarkers;
};
