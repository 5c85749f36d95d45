#pragma once

#include "engine/scene/Component.h"

/// Lays out the elements below its object as they were built for a left-to-right language, or mirrored when the
/// language reads right to left, and follows changes of language while it is enabled. Rows and grids, its own among
/// them, are filled from the right. Texts keep their own alignment.
class LocMirror : public Component {
public:
    void Refresh();

protected:
    void OnEnable() override;

private:
    bool Mirrored = false; ///< The elements stand mirrored now.
};
