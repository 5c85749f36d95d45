#pragma once

/// One flag for each axis.
struct Bool3 {
    bool X = false;
    bool Y = false;
    bool Z = false;

    bool operator==(const Bool3&) const = default;
};
