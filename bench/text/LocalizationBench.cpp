/*
 * Times loading the language tables and composing customers' opening sentences. The second
 * benchmark first installs an in-memory preference store and a seeded random stream for its scope,
 * then builds one named customer that the timed loop reuses.
 */
#include <benchmark/benchmark.h>

#include "data/NPC.h"
#include "data/RandomStream.h"
#include "storage/MemoryPreferenceStore.h"
#include "storage/OptionsService.h"
#include "text/LocalizationService.h"
#include "text/TextManager.h"

using namespace korv;
using text::LocalizationService;

// Loading the seven shipped tables, as a full cycle through the languages does.
static void BM_LoadAllSevenTables(benchmark::State& state) {
    for (auto _ : state)
        for (std::string_view language : LocalizationService::availableLocalizations)
            benchmark::DoNotOptimize(LocalizationService::LoadTable(language));
}
BENCHMARK(BM_LoadAllSevenTables)->Unit(benchmark::kMillisecond);

// The opening sentences of a day's worth of customers many times over.
static void BM_TenThousandOpeningSentences(benchmark::State& state) {
    storage::MemoryPreferenceStore store;
    storage::ScopedPreferenceStore scope(store);
    data::SeededRandom random(7);
    data::ScopedRandomStream randomScope(random);
    // Asked for ahead of the loop, so that whatever the first call sets up stays out of the
    // measured time.
    LocalizationService::Instance();
    data::NPC npc;
    data::Generality name;
    name.SetName("Ada");
    name.SetSurname("Byron");
    npc.SetGenerality(name);
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            // Even rounds are sellers and odd ones buyers, so each iteration composes 5000
            // sentences of either kind.
            npc.SetType(i % 2 ? data::NPCType::BUYER : data::NPCType::SELLER);
            benchmark::DoNotOptimize(text::TextManager::PresentationSpeech(npc));
        }
    }
}
BENCHMARK(BM_TenThousandOpeningSentences)->Unit(benchmark::kMillisecond);
