/*
 * Passes a text, link and optional file to the platform's share chooser, or just opens the link in
 * the editor.
 */
#include "game/services/sharing/NativeShare.h"

#include "engine/core/Application.h"
#include "platform/sharing/ShareChooser.h"

void NativeShare::Share(std::string shareText, std::string imagePath, std::string mime, std::string url,
                        std::string subject) {
    if (Application::IsEditor())
        return Application::OpenLink(url);
    // The arguments are taken by value and moved on. Their order differs from that of the fields,
    // so match them by name.
    ShareChooser::Get().Share({.Title = std::move(subject),
                               .Text = std::move(shareText),
                               .Link = std::move(url),
                               .File = std::move(imagePath),
                               .MimeType = std::move(mime)});
}
