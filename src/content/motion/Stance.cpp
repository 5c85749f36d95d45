/*
 * Turns joint angles into the bone offsets of a FigurePose and strings such poses into clips.
 * ToPose lowers the hips by as much as the bent legs have shortened, so that the lower foot meets
 * the ground. Perform and Cycle put every stance through it, while WoundUp and Blink add tracks of
 * their own to an existing clip.
 */
#include "content/motion/Stance.h"

#include "content/avatars/Rig.h"

namespace {

constexpr float ThighLength = Rig::Bones[Rig::ThighL].Position.y - Rig::Bones[Rig::ShinL].Position.y;
constexpr float ShinLength = Rig::Bones[Rig::ShinL].Position.y - Rig::Bones[Rig::FootL].Position.y;
constexpr float ToeLength = 0.12f;
/// A somersault turns about this point above the hips, since the head is most of the toy.
constexpr Vector3 FlipCentre{0, 0.22f, 0.08f};

const char* NameOf(Rig::Bone bone) {
    return Rig::Bones[bone].Name;
}

float Cos(float degrees) {
    return std::cos(glm::radians(degrees));
}

/// How much shorter than at rest the leg stands.
float Shortening(const Stance::Leg& leg) {
    // The shin slants by Swing less Knee. Swing 55 and Knee 100 put it at -45, so the thigh keeps
    // 57% of its height and the shin 71%. A toe that points down gives some height back; one that
    // points up counts as 0.
    const float height = (ThighLength * Cos(leg.Swing) + ShinLength * Cos(leg.Swing - leg.Knee)) * Cos(leg.Spread);
    return ThighLength + ShinLength - height - ToeLength * std::max(0.f, Cos(90 - leg.Toe));
}

/// `side` is -1 for the left and 1 for the right.
void PoseArm(FigurePose& pose, const Stance::Arm& arm, Rig::Bone upper, Rig::Bone lower, float side) {
    pose[NameOf(upper)].Turn = {-arm.Swing, 0, side * arm.Raise};
    // The arm hangs at a slant, and so does the hinge of its elbow.
    pose[NameOf(lower)].Turn = Vector3{-0.85f, -0.45f * side, 0} * arm.Bend;
}

void PoseLeg(FigurePose& pose, const Stance::Leg& leg, Vector3 hips, std::array<Rig::Bone, 3> bones, float side) {
    // Each turn makes up for those above it in the chain. Hips.x 18, Swing 55 and Knee 100 give
    // -73, 100 and -45, which with the hips' 18 add up to 0, a level sole. Hips.y is not taken
    // out, so the legs follow a turn of the body.
    pose[NameOf(bones[0])].Turn = {-leg.Swing - hips.x, 0, side * leg.Spread - hips.z};
    pose[NameOf(bones[1])].Turn = {leg.Knee, 0, 0};
    pose[NameOf(bones[2])].Turn = {leg.Swing - leg.Knee + leg.Toe, 0, -side * leg.Spread};
}

/// A whole number of rounds in a clip, near to `perSecond`, so that a loop has no seam.
float RoundsASecond(const AnimationClip& clip, float perSecond) {
    // At 0.8 a second a clip of 2 seconds has 1.6 rounds, which become 2, so 1 a second. The
    // length must be above 0.
    return std::max(1.f, std::round(perSecond * clip.Length())) / clip.Length();
}

} // namespace

FigurePose Stance::ToPose() const {
    FigurePose pose;
    // The smaller shortening belongs to the foot that reaches lowest; sinking by the larger would
    // push that foot through the ground.
    const float sink = std::min(Shortening(LegL), Shortening(LegR));
    // The FlipCentre terms keep that point still while the hips turn about their own origin. They
    // cancel at Flip 0 and come to {0, 0.44, 0.16} at 180.
    pose[NameOf(Rig::Hips)] = {.Turn = Hips + Axis::Right * Flip,
                               .Move = Shift - Axis::Up * sink + FlipCentre - Euler(Flip, 0, 0) * FlipCentre};
    pose[NameOf(Rig::Chest)] = {.Turn = Chest, .Move = {0, -0.035f * Squash, 0}};
    pose[NameOf(Rig::Head)] = {
        .Turn = Head, .Move = {0, -0.025f * Squash, 0}, .Scale = Vector3{1} + Vector3{0.11f, -0.16f, 0.11f} * Squash};
    PoseArm(pose, ArmL, Rig::ArmL, Rig::ForearmL, -1);
    PoseArm(pose, ArmR, Rig::ArmR, Rig::ForearmR, 1);
    PoseLeg(pose, LegL, Hips, {Rig::ThighL, Rig::ShinL, Rig::FootL}, -1);
    PoseLeg(pose, LegR, Hips, {Rig::ThighR, Rig::ShinR, Rig::FootR}, 1);
    return pose;
}

AnimationClipPtr Perform(const std::vector<Beat>& beats) {
    std::vector<AnimationClip::KeyPose> poses;
    for (const Beat& beat : beats)
        poses.push_back({beat.Time, beat.Pose.ToPose()});
    // There must be at least one beat, and the latest must come last, since its time becomes the
    // clip's length.
    const AnimationClipPtr clip = AnimationClip::Once(beats.back().Time);
    clip->KeyPoses(poses);
    return clip;
}

AnimationClipPtr Cycle(float seconds, const std::function<Stance(float)>& at, int samples) {
    std::vector<AnimationClip::KeyPose> poses;
    for (int i = 0; i < samples; ++i) {
        // Phase 1 is left out because it is phase 0 of the next round: 16 samples end at 0.9375.
        const float phase = float(i) / float(samples);
        poses.push_back({phase * seconds, at(phase).ToPose()});
    }
    const AnimationClipPtr clip = AnimationClip::Loop(seconds);
    clip->KeyPoses(poses);
    return clip;
}

AnimationClipPtr WoundUp(AnimationClipPtr clip, float vigour) {
    // A key and a propeller look the same after half a turn.
    const float keySpeed = 180 * RoundsASecond(*clip, 0.8f * vigour);
    const float rotorSpeed = 180 * RoundsASecond(*clip, 3 + 1.5f * vigour);
    const float beat = RoundsASecond(*clip, 0.5f + 0.7f * vigour);
    const float reach = 12 + 5 * vigour;
    clip->Turn(NameOf(Rig::Key), [=](float s) { return Axis::Forward * (keySpeed * s); })
        .Turn(NameOf(Rig::Rotor), [=](float s) { return Axis::Up * (rotorSpeed * s); })
        .Turn(NameOf(Rig::Tail), [=](float s) { return Axis::Up * (reach * Wave(beat * s)); })
        .Turn(NameOf(Rig::WingL), [=](float s) { return Axis::Up * (reach * Wave(beat * s)); })
        .Turn(NameOf(Rig::WingR), [=](float s) { return Axis::Up * (-reach * Wave(beat * s)); });
    return clip;
}

void Blink(AnimationClip& clip, const std::vector<float>& times) {
    constexpr Vector3 Open{1};
    std::vector<Tracks::Key> keys;
    // A blink lasts 0.16 seconds, so times that lie closer together or run backwards would put
    // these keys out of order.
    for (const float time : times)
        keys.insert(keys.end(), {{time - 0.06f, Open}, {time, {1, 0.1f, 1}}, {time + 0.1f, Open}});
    clip.Scale(NameOf(Rig::Eyes), Tracks::Linear(keys));
}
