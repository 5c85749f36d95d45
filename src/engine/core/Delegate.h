/*
 * Stores a function or method pointer as raw bytes beside an untyped target, so that delegates of
 * every signature have one size and can share a list. The typed constructor picks a thunk that
 * knows the real types, and a call goes through it to restore them. The target is not owned and
 * must outlive the calls.
 */
#pragma once

#include <array>
#include <cstring>

/// An operation bound to its target, with the types erased. Two are equal when target and operation are.
class ErasedDelegate {
public:
    void Call(const void* record) const { Thunk(*this, record); }
    // Compares the stored bytes, unused ones included.
    bool operator==(const ErasedDelegate& o) const { return Target == o.Target && Operation == o.Operation; }

protected:
    using ThunkFunction = void (*)(const ErasedDelegate&, const void* record);

    template <class Op>
    ErasedDelegate(void* target, Op operation, ThunkFunction thunk) : Target(target), Thunk(thunk) {
        static_assert(sizeof(Op) <= sizeof(Operation));
        std::memcpy(Operation.data(), &operation, sizeof(Op));
    }

    template <class T>
    static T* TargetOf(const ErasedDelegate& delegate) {
        return static_cast<T*>(delegate.Target);
    }

    template <class Op>
    static Op OperationOf(const ErasedDelegate& delegate) {
        Op operation;
        std::memcpy(&operation, delegate.Operation.data(), sizeof(Op));
        return operation;
    }

private:
    void* Target;
    ThunkFunction Thunk;
    // Zeroed first, so the bytes that a shorter pointer leaves free are equal too: an 8-byte
    // function pointer fills half of the 16 on a 64-bit machine.
    std::array<char, 2 * sizeof(void*)> Operation{};
};

/// A static operation, or a member operation with its object, that takes one `Record` or nothing.
template <class... Record>
class Delegate : public ErasedDelegate {
    static_assert(sizeof...(Record) <= 1);

public:
    using Function = void (*)(const Record&...);
    template <class T>
    using Method = void (T::*)(const Record&...);

    Delegate(Function function) : ErasedDelegate(nullptr, function, &CallFunction) {}

    // Converts to T before the type is erased, because CallMethod casts the untyped pointer back
    // to exactly T, and a base may lie at another address than its derived object.
    template <class Derived, class T>
    Delegate(Derived* target, Method<T> method) : ErasedDelegate(static_cast<T*>(target), method, &CallMethod<T>) {}

private:
    static void CallFunction(const ErasedDelegate& self, [[maybe_unused]] const void* record) {
        // With an empty `Record` the pack expands to no arguments, and the pointer is not read.
        OperationOf<Function>(self)(*static_cast<const Record*>(record)...);
    }

    template <class T>
    static void CallMethod(const ErasedDelegate& self, [[maybe_unused]] const void* record) {
        (TargetOf<T>(self)->*OperationOf<Method<T>>(self))(*static_cast<const Record*>(record)...);
    }
};
