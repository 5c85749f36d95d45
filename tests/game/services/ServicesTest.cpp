/*
 * Puts together the settings, process and data folder with which a services test starts the game,
 * and reads its screens back by element name.
 */
#include "ServicesTest.h"

#include "engine/scene/Scene.h"
#include "engine/ui/graphics/Text.h"
#include "game/gameplay/Layers.h"
#include "support/OwnProcess.h"

#include <unistd.h>

void ServicesTest::SwitchOn(Device device, std::string_view account) {
    Launch.Platform = device;
    // The settings come before StartEngine. Doubled braces are literal ones to Format.
    Configure(Format(R"({{"gameServices": {{"file": "{0}", "account": "{1}"}} }})", ServicesFile().string(), account));
    StartEngine();
}

void ServicesTest::OnAnotherPhone(std::string_view account, const std::function<void()>& play) {
    SCOPED_TRACE(account);
    InOwnProcess([&] {
        // The process number keeps the data folders apart, while ServicesFile stays common to them
        // all.
        Launch.DataDir = Temp.Path() / Format("phone{0}", getpid());
        SwitchOn(Device::Android, account);
        play();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    });
}

void ServicesTest::Advance(float distance) {
    SceneObject& avatar = *Scene::FindWithTag(Tags::Player);
    // The half unit keeps the position off the whole number: 27 becomes 27.5, which scores 27.
    avatar.SetPosition({distance + 0.5f, avatar.Position().y, avatar.Position().z});
    RunFrames(2);
}

std::string ServicesTest::TextOf(std::string_view element) {
    const SceneObject* object = FindUi(element);
    const Text* text = object ? object->GetInChildren<Text>() : nullptr;
    return text ? text->Value : "(no such text)";
}

bool ServicesTest::Closes(std::string_view element) {
    return RunUntil([&] { return !FindUi(element); });
}
