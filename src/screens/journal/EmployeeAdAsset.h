#pragma once

#include <string>
#include <string_view>

#include "data/Employee.h"
#include "screens/journal/JournalAd.h"

namespace korv::screens::journal {

/// An employee for hire: its title names the candidate; answered once hired.
class EmployeeAdAsset final : public JournalAd {
public:
    static constexpr std::string_view TYPE_NAME = "EmployeeAdAsset";
    static void Describe(engine::TypeBuilder& type);

    void Initialize(const data::Employee& record);
    const data::Employee& Employee() const { return employee; }

protected:
    engine::GameObject* OpenAnswerWindow() override;

private:
    std::string NPCForHireWindowPrefab;
    data::Employee employee;
};

}  // namespace korv::screens::journal
