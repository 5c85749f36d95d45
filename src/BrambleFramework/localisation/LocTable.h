#pragma once

#include "BrambleFramework/localisation/Language.h"

#include <map>

/// A localisation table, read from its XML.
struct LocTable {
    static constexpr const char* LocName = "localisation";
    static constexpr const char* BlobName = "blob";
    static constexpr const char* KeyName = "key";

    using Texts = std::map<Language, std::string>;

    explicit LocTable(std::string_view xml);

    std::multimap<std::string, Texts, std::less<>> Entries; ///< A sound table has each key once.
    std::string Fault;                                      ///< Why the document cannot be used; empty when it can.
};
