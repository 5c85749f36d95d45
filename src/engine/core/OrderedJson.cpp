#include "engine/core/OrderedJson.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

namespace {

/// Builds the value from the parser's events, looking each member up in an index of its object.
class Builder : public nlohmann::json_sax<OrderedJson> {
public:
    OrderedJson Root = OrderedJson(OrderedJson::value_t::discarded);

    bool null() override { return Place(nullptr); }
    bool boolean(bool value) override { return Place(value); }
    bool number_integer(number_integer_t value) override { return Place(value); }
    bool number_unsigned(number_unsigned_t value) override { return Place(value); }
    bool number_float(number_float_t value, const string_t&) override { return Place(value); }
    bool string(string_t& value) override { return Place(std::move(value)); }
    bool binary(binary_t& value) override { return Place(OrderedJson::binary(std::move(value))); }

    bool start_object(std::size_t) override { return Open(OrderedJson::object()); }
    bool key(string_t& name) override {
        Slot = &(*Stack.back().Members)[name];
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(OrderedJson::array()); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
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

    bool Place(OrderedJson value) {
        Put(std::move(value));
        return true;
    }

    bool Open(OrderedJson empty) {
        OrderedJson* value = Put(std::move(empty));
        Stack.push_back({value, value->is_object() ? std::make_unique<MemberIndex>(*value) : nullptr});
        return true;
    }

    bool Close() {
        Stack.pop_back();
        return true;
    }

    std::vector<Level> Stack;
    OrderedJson* Slot = nullptr;
};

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

OrderedJson ParseOrderedJson(std::string_view text) {
    Builder builder;
    if (!OrderedJson::sax_parse(text, &builder))
        return OrderedJson(OrderedJson::value_t::discarded);
    return std::move(builder.Root);
}
