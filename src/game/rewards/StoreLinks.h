#pragma once

#include <string>

/// Where something outside the game is found, on each platform and store.
class StoreLinks {
public:
    std::string LinkAos;  ///< On Android.
    std::string LinkAmos; ///< On Android, in a build for the Amazon store.
    std::string LinkAxos; ///< On Android, in a build for the Xiaomi store.
    std::string LinkIos;  ///< On an iPhone and on the desktop.

    /// The link for the running platform; may be empty.
    std::string GetLink() const;
};
