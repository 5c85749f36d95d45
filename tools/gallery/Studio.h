#pragma once

#include "BrambleFramework/localisation/Language.h"
#include "engine/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneObject.h"
#include "game/foundation/resources/CourseRsc.h"

/// What the command line asks of a subject.
struct Brief {
    std::filesystem::path Folder;
    std::vector<std::string> Only; ///< Parts of the names of the pictures wanted; none means all.
    int Width = 540;
    int Height = 960;
    int Seed = 1;
    Language Lang = Language::enUS;
    ThemeRsc Theme = ThemeRsc::Default;
    bool LowDetail = false;
};

/// The game without a window, with its content registered and an empty scene, and what it takes to photograph it.
class Studio {
public:
    /// The game keeps its data in `scratch`.
    Studio(Brief brief, const std::filesystem::path& scratch);

    const Brief& Asked() const { return Wishes; }
    /// Whether the command line asks for the thing of that name.
    bool Wants(std::string_view name) const;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    /// The studio's own camera, set up with a key light at the first call. It draws only when it is asked to.
    Camera& Lens();
    void Aim(Vector3 from, Vector3 at, float fieldOfView = 30);

    /// What the studio's camera sees.
    Image Photograph(int width, int height);
    /// The game's own cameras and interface.
    Image Screenshot() const;
    /// Writes NAME.png into the folder, and says so.
    void Save(std::string_view name, const Image& image) const;

private:
    void ApplyDetail() const;

    Brief Wishes;
    Runtime Engine;
    Ref<Camera> OwnCamera;
};
