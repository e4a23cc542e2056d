/*
 * Builds a person's display and debug texts; the space between the names is always added, so an
 * empty surname leaves it trailing.
 */
#include "data/Generality.h"

#include "data/DebugText.h"

namespace korv::data {

std::string Generality::getFullName() const {
    return name + " " + surname;
}

std::string Generality::getDescription() const {
    return getFullName() + " (" + EnumToString(sex) + ")";
}

std::string Generality::ToString() const {
    return DebugText("Generality")
        .Add("id", id)
        .Add("name", name)
        .Add("surname", surname)
        .Add("sex", sex)
        .Str();
}

}  // namespace korv::data
