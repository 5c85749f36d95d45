/*
 * Rewrites the text once a second, so later changes to the fields show too. Loc::Get shapes Arabic
 * itself, which is why just the raw field goes through ShapeArabic here.
 */
#include "BrambleFramework/demos/text/ArabicDemo.h"

#include "BrambleFramework/localisation/Loc.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/ArabicShaping.h"
#include "engine/ui/graphics/Text.h"

void ArabicDemo::OnCreate() {
    TxtOut = Owner().Get<Text>();
}

Routine ArabicDemo::Run() {
    for (;;) {
        TxtOut->Value =
            Format("This sentence (wrong display):\n{0}\n\nWill appear correctly as:\n{1}\n\nFrom XML:\n{2}", Arabic,
                   ShapeArabic(Arabic, false, false), Loc::Get(LocKey, Language::arSA));
        co_await Seconds(1);
    }
}
