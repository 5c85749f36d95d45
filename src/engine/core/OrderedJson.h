#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

/// JSON whose objects keep their members in the order written. Its own lookup of a member walks them all, so reading
/// or laying over an object of n members that way costs n squared; these two keep it to n.
using OrderedJson = nlohmann::ordered_json;

/// Finds or appends the members of one object in constant time. The object must outlive it and change only through it.
class MemberIndex {
public:
    explicit MemberIndex(OrderedJson& object);

    /// The member of that name, appended as null at the end if there is none.
    OrderedJson& operator[](const std::string& name);

private:
    OrderedJson* Object;
    std::unordered_map<std::string, std::size_t> Positions;
};

/// Parses like `OrderedJson::parse`, where a later member of the same name replaces the value of the first; a text
/// that is not JSON gives a discarded value.
OrderedJson ParseOrderedJson(std::string_view text);
