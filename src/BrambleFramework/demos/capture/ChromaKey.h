#pragma once

#include "BrambleFramework/demos/capture/Thumb.h"

/// Cuts one colour out of pictures, and writes them as PNG files.
class ChromaKey : public Component {
public:
    struct NamedTexture {
        std::string Name; ///< Becomes the file's.
        TexturePtr Picture;
    };

    std::vector<NamedTexture> Textures;
    Color32 Key{0, 177, 64, 255};        ///< Its alpha is not compared.
    std::string Dir = Thumb::DefaultDir; ///< Under the working directory, unless it is absolute.
    Color32 Alpha{0, 0, 0, 0};           ///< Takes the place of the key colour.

    /// The first failure is logged and ends the run.
    void Activate() const;

private:
    /// Returns how many pixels it replaced.
    int CutOut(Image& image) const;
};
