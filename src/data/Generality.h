#pragma once

#include <string>
#include <utility>

#include "data/RecordFields.h"
#include "data/Sex.h"

namespace korv::data {

/// A generic first name and surname with the first name's sex. The content rows are the name
/// pools; a customer's or employee's name is put together with id 0.
class Generality : public RecordFields<Generality> {
public:
    int Id() const { return id; }
    void SetId(int v) { id = v; }
    const std::string& Name() const { return name; }
    void SetName(std::string v) { name = std::move(v); }
    const std::string& Surname() const { return surname; }
    void SetSurname(std::string v) { surname = std::move(v); }
    data::Sex Sex() const { return sex; }
    void SetSex(data::Sex v) { sex = v; }

    /// "name surname".
    std::string getFullName() const;
    /// "name surname (M)"; for debug texts.
    std::string getDescription() const;

    std::string ToString() const;

private:
    friend RecordFields<Generality>;

    template <class Self, class V>
    static void Visit(Self& self, V& v) {
        v("id", self.id);
        v("name", self.name);
        v("surname", self.surname);
        v("sex", self.sex);
    }

    int id = 0;
    std::string name;
    std::string surname;
    data::Sex sex{};
};

}  // namespace korv::data
