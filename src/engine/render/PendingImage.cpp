/*
 * Whichever thread first swaps Unmade for Making paints; others return from WorkOut at once, and
 * Take sleeps until the state changes.
 */
#include "engine/render/PendingImage.h"

void PendingImage::WorkOut() {
    if (State unmade = State::Unmade; Progress.compare_exchange_strong(unmade, State::Making)) {
        Result = Paint();
        Paint = nullptr;
        Progress = State::Ready;
        Progress.notify_all();
    }
}

Image PendingImage::Take() {
    WorkOut();
    Progress.wait(State::Making);
    return std::move(Result);
}
