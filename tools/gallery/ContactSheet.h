#pragma once

#include "engine/render/Image.h"

#include <string>

/// Many pictures side by side, each with a label under it.
class ContactSheet {
public:
    explicit ContactSheet(int columns) : Columns(columns) {}

    void Add(std::string label, Image picture) { Entries.push_back({std::move(label), std::move(picture)}); }
    bool IsEmpty() const { return Entries.empty(); }
    /// Every cell is as large as the largest picture.
    Image Compose() const;

private:
    struct Entry {
        std::string Label;
        Image Picture;
    };

    int Columns;
    std::vector<Entry> Entries;
};
