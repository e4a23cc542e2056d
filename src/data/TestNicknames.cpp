/*
 * Keeps one process-wide list of nicknames that List, Set and Reset share. Replacing it
 * invalidates iterators and element references taken through List.
 */
#include "data/TestNicknames.h"

#include <utility>

namespace korv::data {

namespace {

std::vector<std::string> DefaultList() {
    return {TestNicknames::TEST_NICK_ONE, TestNicknames::TEST_NICK_TWO};
}

// Built on first use, so it is ready even during static initialization.
std::vector<std::string>& CurrentList() {
    static std::vector<std::string> list = DefaultList();
    return list;
}

}  // namespace

const std::vector<std::string>& TestNicknames::List() {
    return CurrentList();
}

void TestNicknames::Set(std::vector<std::string> nicknames) {
    CurrentList() = std::move(nicknames);
}

void TestNicknames::Reset() {
    CurrentList() = DefaultList();
}

}  // namespace korv::data
