#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <limits>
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
    bool Contains(const std::string& name) const { return Positions.contains(name); }

private:
    OrderedJson* Object;
    std::unordered_map<std::string, std::size_t> Positions;
};

/// What a text may hold, so that a parser builds nothing that its reader would throw away.
struct JsonShape {
    enum class Outer { Any, Object, List };

    Outer Kind = Outer::Any; ///< Of the outermost value; a text holding another is refused at its first token.
    /// How deeply lists and objects may nest, the outermost counting as 1. One nested deeper is passed over without
    /// being built, and an empty one of the same kind stands in its place.
    int MaxDepth = std::numeric_limits<int>::max();
};

/// Why a text was not taken.
enum class JsonRefusal { None, NotJson, NumberOutOfRange, OtherShape };

/// What parsing a text found.
struct JsonParse {
    JsonRefusal Refusal = JsonRefusal::None;
    std::string Problem; ///< Why, and where, as the end of a sentence: "it is not JSON at line 2, column 7".
    int LeftOut = 0;     ///< Lists and objects passed over for nesting too deeply.
    int Repeated = 0;    ///< Names met again in one object, whose later values took the place of the first.

    bool IsRefused() const { return Refusal != JsonRefusal::None; }
};

/// Parses like `OrderedJson::parse`, where a later member of the same name replaces the value of the first, but that a
/// zero byte, which no JSON text holds, ends the text only where nothing but zeros and blanks follows. A text that is
/// refused leaves `value` discarded.
JsonParse ParseOrderedJson(std::string_view text, JsonShape shape, OrderedJson& value);

/// The value of any JSON text, or a discarded value for a text that is not JSON.
OrderedJson ParseOrderedJson(std::string_view text);
