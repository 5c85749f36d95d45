/*
 * Parses the XML into entries by key, each holding its texts by language. Problems in the XML land
 * in Fault, which Loc checks before it uses an entry.
 */
#include "BrambleFramework/localisation/LocTable.h"

#include "engine/core/Format.h"

#include <pugixml.hpp>

namespace {

std::string TextInside(pugi::xml_node element) {
    std::string text;
    // Elements inside a text lose their tags but keep their words, at any depth.
    for (pugi::xml_node child : element)
        text += child.type() == pugi::node_element ? TextInside(child) : child.value();
    return text;
}

} // namespace

LocTable::LocTable(std::string_view xml) {
    pugi::xml_document document;
    // parse_ws_pcdata keeps text made of white space alone, which pugixml drops by default.
    // Without it the space between two styled words would vanish.
    if (const auto parsed = document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata);
        !parsed) {
        Fault = Format("{0} at byte {1} of the table", parsed.description(), parsed.offset);
        return;
    }
    const pugi::xml_node root = document.child(LocName);
    // A null root has no children, so the loop below then adds nothing.
    if (!root)
        Fault = Format("The table's root is not '{0}'", LocName);

    for (pugi::xml_node blob : root.children(BlobName)) {
        if (!blob.child(KeyName))
            Fault = Format("The entry at byte {0} of the table has no '{1}'", blob.offset_debug(), KeyName);
        Texts texts;
        // Children not named after a language are passed over. A repeated language keeps its first
        // text.
        for (pugi::xml_node child : blob)
            if (const std::optional<Language> language = ParseEnum<Language>(child.name()))
                texts.emplace(*language, TextInside(child));
        Entries.emplace(TextInside(blob.child(KeyName)), std::move(texts));
    }
}
