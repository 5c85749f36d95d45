/*
 * When the object starts, writes one log entry with a line for each box collider and then each
 * sphere collider found on it or below.
 */
#include "BrambleFramework/demos/DebugVol.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/util/Volumes.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

void DebugVol::OnStart() {
    LogWrap log(LogCat::Bramble);
    log.AppendLineFormat("TestVol () on {0}:", Owner());
    // The scale printed is that of the object holding the collider, which may be a descendant with
    // a scale of its own.
    for (const BoxCollider* box : Owner().GetAllInChildren<BoxCollider>())
        log.AppendLineFormat(" Box collider size = {0:F3}, lossy scale = {1:F3}, vol = {2:F3}", box->Size,
                             box->Owner().WorldScale(), Util::Vol(*box));
    for (const SphereCollider* sphere : Owner().GetAllInChildren<SphereCollider>())
        log.AppendLineFormat(" Sphere collider radius = {0:F3}, lossy scale = {1:F3}, vol = {2:F3}", sphere->Radius,
                             sphere->Owner().WorldScale(), Util::Vol(*sphere));
    log.Output();
}
