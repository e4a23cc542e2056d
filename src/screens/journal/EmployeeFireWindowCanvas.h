#pragma once

#include <string_view>

#include "data/Employee.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::journal {

/// Asks before an employee is fired; firing reopens the notebook's employee tab.
class EmployeeFireWindowCanvas final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "EmployeeFireWindowCanvas";
    static void Describe(engine::TypeBuilder& type);

    void Initialize(const data::Employee& emp);
    void OkButton();
    void CancelButton();

private:
    void SetFireSound(engine::ClipRef v) { fireSound = std::move(v.clip); }

    data::Employee employee;
    engine::AudioClipPtr fireSound;
};

}  // namespace korv::screens::journal
