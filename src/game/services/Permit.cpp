/*
 * Keeps static flags for two permissions in step with the system. OnCreate reads the current
 * state, Request asks and Result stores the answer. Result is not told which permission it is for,
 * so it relies on LastRequest, which Request sets before asking.
 */
#include "game/services/Permit.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/util/System.h"
#include "game/foundation/events/EventManager.h"
#include "platform/permissions/Permissions.h"

namespace {

constexpr float FirstAskingAndroid = 6;

std::string SystemName(PermitCode p) {
    return Format("android.permission.{0}", p);
}

bool IsGranted(PermitCode p) {
    return Permissions::Get().IsGranted(SystemName(p));
}

} // namespace

void Permit::OnCreate() {
    I = this;
    Camera = IsGranted(PermitCode::CAMERA);
    RecordAudio = IsGranted(PermitCode::RECORD_AUDIO);
    Log();
}

bool Permit::IsRequired() {
    // The version is compared only if it is valid. Android 5.1 gives false and 6 gives true;
    // platforms other than Android and iPhone give false.
    if (Application::Platform() == Device::Android)
        return Util::OsVersionValid() && Util::OsVersion() >= FirstAskingAndroid;
    return Application::Platform() == Device::IPhone;
}

bool* Permit::FlagOf(PermitCode p) {
    return p == PermitCode::CAMERA ? &Camera : p == PermitCode::RECORD_AUDIO ? &RecordAudio : nullptr;
}

void Permit::Request(PermitCode p) {
    LastRequest = p;
    // A code without a flag is remembered in LastRequest, but the system is not asked.
    if (bool* flag = FlagOf(p)) {
        Permissions::Get().Request(SystemName(p), &Result);
        *flag = IsGranted(p);
    }
}

void Permit::Result(bool granted) {
    if (bool* flag = FlagOf(LastRequest))
        *flag = granted;
    else
        LogWrap::LogErrorFormat("Unknown permission type granted: {0}", LastRequest);
    LogWrap::LogFormat(LogCat::Game, "Granted permission ID {0}={1}", LastRequest, granted);
    // Fired after the flag is written, so listeners that read Camera or RecordAudio see the new
    // answer.
    EventManager::FirePermit({LastRequest, granted});
}

void Permit::Log() {
    LogWrap::LogFormat(LogCat::Game, "Permissions granted: {0}={1}, {2}={3}", PermitCode::CAMERA, Camera,
                       PermitCode::RECORD_AUDIO, RecordAudio);
}
