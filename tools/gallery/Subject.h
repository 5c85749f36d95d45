#pragma once

#include <map>
#include <string>

class Studio;

/// Something that the gallery can picture. Each has a file that defines one constant of this type, and so lists it.
struct Subject {
    using Shoot = void (*)(Studio&);

    Subject(const std::string& name, std::string description, Shoot shoot)
        : Description(std::move(description)), Run(shoot) {
        All()[name] = this;
    }

    static std::map<std::string, const Subject*>& All() {
        static std::map<std::string, const Subject*> subjects;
        return subjects;
    }

    std::string Description;
    Shoot Run;
};
