#include "support/RemotePlayer.h"

#include "engine/core/MainThread.h"

RemotePlayer::RemotePlayer(int port, std::string name, std::string gameVersion, int patienceSeconds)
    : Link("127.0.0.1", port, {std::move(gameVersion), std::move(name), patienceSeconds}, std::chrono::seconds(10)) {
    MainThread::OnPoll.Subscribe({this, &RemotePlayer::Poll});
}

void RemotePlayer::FallSilent() {
    MainThread::OnPoll.Unsubscribe({this, &RemotePlayer::Poll});
}

void RemotePlayer::Poll() {
    for (Wire::ToClient& message : Link.Poll())
        if (State.Accept(message))
            Inbox.push_back(std::move(message));
}
