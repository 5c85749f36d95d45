#pragma once

#include "BrambleFramework/time/DateTime.h"
#include "engine/scene/Component.h"

/// Tests the connection and fetches the network's time, telling the console how that goes.
class ServerTimeDemo : public Component {
public:
    std::string TestConnection; ///< The address of any web page; an empty one leaves the test out.
    bool UseTcp = false;
    DateTime SVT; ///< What the server said.

protected:
    void OnStart() override { StartRoutine(Run()); }
    void OnAppQuit() override;

private:
    Routine Run();
    void Fetch();
    void LogTimes() const;
};
