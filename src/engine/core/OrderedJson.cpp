#include "engine/core/OrderedJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

/// Builds the value from the parser's events, looking each member up in an index of its object.
class Builder : public nlohmann::json_sax<OrderedJson> {
public:
    explicit Builder(JsonShape shape) : Shape(shape) {}

    OrderedJson Root = OrderedJson(OrderedJson::value_t::discarded);
    JsonRefusal Refusal = JsonRefusal::None;
    std::size_t Position = 0; ///< Of the token that was refused, in bytes from the start.
    int LeftOut = 0;
    int Repeated = 0;

    bool null() override { return Place(nullptr); }
    bool boolean(bool value) override { return Place(value); }
    bool number_integer(number_integer_t value) override { return Place(value); }
    bool number_unsigned(number_unsigned_t value) override { return Place(value); }
    bool number_float(number_float_t value, const string_t&) override { return Place(value); }
    bool string(string_t& value) override { return Place(std::move(value)); }
    bool binary(binary_t& value) override { return Place(OrderedJson::binary(std::move(value))); }

    bool start_object(std::size_t) override { return Open(OrderedJson::object(), JsonShape::Outer::Object); }
    bool key(string_t& name) override {
        if (Skipping == 0) {
            Repeated += Stack.back().Members->Contains(name);
            Slot = &(*Stack.back().Members)[name];
        }
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(OrderedJson::array(), JsonShape::Outer::List); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error) override {
        // The parser reports a number too large for a double as being out of range.
        constexpr int NumberOverflow = 406;
        Refusal = error.id == NumberOverflow ? JsonRefusal::NumberOutOfRange : JsonRefusal::NotJson;
        Position = position - std::min(position, token.size());
        Root = OrderedJson(OrderedJson::value_t::discarded);
        return false;
    }

private:
    /// A value being filled: an array takes values at its end, an object in the slot its last key named.
    struct Level {
        OrderedJson* Value;
        std::unique_ptr<MemberIndex> Members;
    };

    /// The parent neither grows nor moves while a child is open, so the pointers on the stack hold.
    OrderedJson* Put(OrderedJson value) {
        if (Stack.empty())
            return &(Root = std::move(value));
        OrderedJson& parent = *Stack.back().Value;
        if (parent.is_array()) {
            parent.get_ref<OrderedJson::array_t&>().push_back(std::move(value));
            return &parent.get_ref<OrderedJson::array_t&>().back();
        }
        return &(*Slot = std::move(value));
    }

    /// Whether the outermost value may be of this kind; the parse stops at once if not.
    bool MayBeOuter(JsonShape::Outer kind) {
        if (!Stack.empty() || Skipping > 0 || Shape.Kind == JsonShape::Outer::Any || Shape.Kind == kind)
            return true;
        Refusal = JsonRefusal::OtherShape;
        return false;
    }

    bool Place(OrderedJson value) {
        if (Skipping > 0)
            return true;
        if (!MayBeOuter(JsonShape::Outer::Any))
            return false;
        Put(std::move(value));
        return true;
    }

    bool Open(OrderedJson empty, JsonShape::Outer kind) {
        if (!MayBeOuter(kind))
            return false;
        if (Skipping > 0 || int(Stack.size()) >= Shape.MaxDepth) {
            if (Skipping++ == 0) {
                ++LeftOut;
                Put(std::move(empty));
            }
            return true;
        }
        OrderedJson* value = Put(std::move(empty));
        Stack.push_back({value, value->is_object() ? std::make_unique<MemberIndex>(*value) : nullptr});
        return true;
    }

    bool Close() {
        if (Skipping > 0)
            --Skipping;
        else
            Stack.pop_back();
        return true;
    }

    JsonShape Shape;
    std::vector<Level> Stack;
    OrderedJson* Slot = nullptr;
    int Skipping = 0; ///< How deep inside a value that is passed over; 0 outside one.
};

std::string Where(std::string_view text, std::size_t position) {
    const std::string_view before = text.substr(0, position);
    const std::size_t lineStart = before.rfind('\n') + 1;
    return fmt::format("line {}, column {}", std::ranges::count(before, '\n') + 1, position - lineStart + 1);
}

JsonParse Refused(std::string_view text, JsonShape shape, const Builder& builder) {
    switch (builder.Refusal) {
    case JsonRefusal::OtherShape:
        return {builder.Refusal,
                shape.Kind == JsonShape::Outer::Object ? "it holds no JSON object" : "it holds no JSON list"};
    case JsonRefusal::NumberOutOfRange:
        return {builder.Refusal, fmt::format("it holds a number out of range at {}", Where(text, builder.Position))};
    default:
        return {JsonRefusal::NotJson, fmt::format("it is not JSON at {}", Where(text, builder.Position))};
    }
}

} // namespace

MemberIndex::MemberIndex(OrderedJson& object) : Object(&object) {
    std::size_t position = 0;
    for (const auto& member : object.get_ref<OrderedJson::object_t&>())
        Positions.try_emplace(member.first, position++);
}

OrderedJson& MemberIndex::operator[](const std::string& name) {
    auto& members = Object->get_ref<OrderedJson::object_t&>();
    const auto [found, fresh] = Positions.try_emplace(name, members.size());
    // The object's own emplace would look for the name again, member by member.
    if (fresh)
        members.OrderedJson::object_t::Container::emplace_back(name, nullptr);
    return (members.begin() + std::ptrdiff_t(found->second))->second;
}

JsonParse ParseOrderedJson(std::string_view text, JsonShape shape, OrderedJson& value) {
    // The parser would take a zero byte for the end of the text, and accept what stands before it: zeros after the
    // value, as a file that grew before it was written holds, end it, but no zero within it does.
    if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos) {
        if (text.find_first_not_of(std::string_view("\0 \t\r\n", 5), zero) != std::string_view::npos) {
            value = OrderedJson(OrderedJson::value_t::discarded);
            return {JsonRefusal::NotJson, fmt::format("it is not JSON at {}", Where(text, zero))};
        }
        text = text.substr(0, zero);
    }
    Builder builder(shape);
    const bool parsed = OrderedJson::sax_parse(text, &builder);
    value = std::move(builder.Root);
    if (parsed)
        return {.LeftOut = builder.LeftOut, .Repeated = builder.Repeated};
    value = OrderedJson(OrderedJson::value_t::discarded);
    return Refused(text, shape, builder);
}

OrderedJson ParseOrderedJson(std::string_view text) {
    OrderedJson value;
    ParseOrderedJson(text, {}, value);
    return value;
}
