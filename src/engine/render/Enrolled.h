#pragma once

#include <list>

/// Keeps a list of all components of type `T`, oldest first, so that drawing finds them without a search.
template <class T>
class Enrolled {
public:
    Enrolled(const Enrolled&) = delete;

    /// Calls `visit` with each one that is enabled and on an active object.
    template <class Visit>
    static void ForEachLive(Visit visit) {
        for (Enrolled* member : Members)
            if (T& component = static_cast<T&>(*member); component.IsActiveAndEnabled())
                visit(component);
    }

protected:
    Enrolled() : Entry(Members.insert(Members.end(), this)) {}
    ~Enrolled() { Members.erase(Entry); }

private:
    static inline std::list<Enrolled*> Members;

    typename std::list<Enrolled*>::iterator Entry;
};
