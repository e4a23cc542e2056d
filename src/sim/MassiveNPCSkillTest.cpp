/*
 * For each level, generates numberOfIterations sellers, counts each exact greed value in a
 * histogram and splits the same sellers into impatient and patient, then reports the counts with
 * their shares as one message per level.
 */
#include "sim/MassiveNPCSkillTest.h"

#include <string>

#include "data/Enum.h"
#include "data/NPCType.h"
#include "data/PCLevel.h"
#include "rules/NPCGeneratorService.h"
#include "sim/Histogram.h"
#include "sim/TestUtils.h"

namespace korv::sim {

void MassiveNPCSkillTest::Describe(engine::TypeBuilder& type) {
    type.Property("numberOfIterations", &MassiveNPCSkillTest::numberOfIterations);
    DescribeGo<MassiveNPCSkillTest>(type);
}

void MassiveNPCSkillTest::Simulate() {
    for (const auto& level : data::EnumEntries<data::PCLevel>()) {
        // Declared inside the level loop, together with the two counters, so that each level
        // starts from zero.
        Histogram<int> greed;
        int impatient = 0, patient = 0;
        for (int i = 0; i < numberOfIterations; ++i) {
            const auto npc = rules::NPCGeneratorService::generateNewNPC(static_cast<int>(level.value),
                                                                        data::NPCType::SELLER);
            greed.Add(npc.Greed());
            // The conditional picks one of the two counters and the increment acts on it, so after
            // the loop they add up to the number of sellers drawn: 1000 sellers with 250 impatient
            // leave 750 patient.
            ++(npc.Impatient() ? impatient : patient);
        }
        std::string message = "Generated " + std::to_string(numberOfIterations) + " NPCs for level " +
                              std::string(level.name) + "!\n\n";
        for (const auto& [value, count] : greed.ByKey())
            message += "NPC Greed " + std::to_string(value) + " occurred " + std::to_string(count) +
                       " times (" + TestUtils::GetPercentage(count, numberOfIterations) + ")\n";
        message += "NPC Impatient true occurred " + std::to_string(impatient) + " times (" +
                   TestUtils::GetPercentage(impatient, numberOfIterations) + ")\n";
        message += "NPC Impatient false occurred " + std::to_string(patient) + " times (" +
                   TestUtils::GetPercentage(patient, numberOfIterations) + ")\n";
        Report(message);
    }
}

}  // namespace korv::sim
