/*
 * Saves sheets of the info pictures, of the avatars' movements, and of the avatars themselves on a
 * stand. The info pictures are loaded and pasted as they are, while the avatars are placed one at
 * a time before a camera that is aimed once for each viewpoint. What the studio does not want is
 * left out before the sheets are filled.
 */
#include "Animations.h"
#include "ContactSheet.h"
#include "Studio.h"
#include "Subject.h"
#include "content/kit/Solids.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/graphics/Sprite.h"
#include "game/foundation/resources/ResourceNames.h"

#include <fmt/format.h>

namespace {

constexpr int Columns = 5;
constexpr std::size_t PerSheet = 15;

/// Where the avatar, which faces +x, is seen from.
struct Viewpoint {
    const char* Name;
    Vector3 From;
    float FieldOfView;
    int Height;
};

constexpr Viewpoint Viewpoints[] = {{"front", {5, 1.8f, 1.5f}, 19, 460}, {"run", {-3, 6, -0.75f}, 15, 380}};

void ShootInfoPictures(Studio& studio) {
    ContactSheet sheet(3);
    for (const std::string& path : Resources::Paths("AvatarInfo/"))
        if (studio.Wants(path))
            sheet.Add(path, Resources::Load<Sprite>(path)->Picture->Pixels());
    if (!sheet.IsEmpty())
        studio.Save("avatars-info", sheet.Compose());
}

void Shoot(Studio& studio) {
    ShootInfoPictures(studio);
    std::vector<AvatarRsc> avatars = EnumValues<AvatarRsc>();
    // Done before the list is cut into sheets, so that the wanted avatars follow each other
    // without gaps.
    std::erase_if(avatars, [&](AvatarRsc avatar) { return !studio.Wants(ToString(avatar)); });
    const Kit::Shape stand = Kit::Cylinder(0.75f, 0.1f, 0.04f, 32).At(0, -0.05f, 0).Painted(Hex(0xFFF7EA));
    // Comes before the stand is created, because it needs an empty scene.
    ShootAnimations(studio);
    SceneObject::Create("Stand").Add<MeshRenderer>(Mesh::Make(stand.Data()));

    for (const Viewpoint& view : Viewpoints) {
        studio.Aim(view.From, {0, 0.72f, 0}, view.FieldOfView);
        // With 32 avatars the sheets start at 0, 15 and 30 and are numbered 1 to 3, the last one
        // holding two pictures. With none, no sheet is saved.
        for (std::size_t first = 0; first < avatars.size(); first += PerSheet) {
            ContactSheet sheet(Columns);
            for (std::size_t i = first; i < std::min(first + PerSheet, avatars.size()); ++i) {
                const TemplatePtr model = Resources::Load<Template>(ResourceNames::GetModel(avatars[i]));
                // The quarter turn makes the avatar face +x, as the viewpoints expect.
                SceneObject& avatar = model->Instantiate({}, Euler(0, 90, 0));
                sheet.Add(avatar.Name, studio.Photograph(360, view.Height));
                avatar.Destroy();
                studio.RunFrames();
            }
            studio.Save(fmt::format("avatars-{}-{}", view.Name, first / PerSheet + 1), sheet.Compose());
        }
    }
}

const Subject Roster("avatars",
                     "Every avatar, from the front and from the run camera, their movements and info pictures", Shoot);

} // namespace
