/*
 * Checks how text names from story content become enum members, and which parsers fall back and
 * which raise when a name is empty or unknown. One table drives six parsers: each row gives the
 * text, the expected outcome and the number of error lines. Further tests fix the wording of a
 * logged failure and the numbers that must stay unused.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "data/DialogueChoiceConditionKeyMethods.h"
#include "data/DialogueChoiceEffectKeyMethods.h"
#include "data/EncounterConditionKeyMethods.h"
#include "data/EncounterOutcomeMethods.h"
#include "data/EnumParseError.h"
#include "data/EventConditionMethods.h"
#include "data/EventEffectMethods.h"
#include "data/Log.h"

using namespace korv::data;

namespace {

// RaisesParseError expects EnumParseError itself; Raises expects a std::invalid_argument that is
// not one, with a given text.
enum class Expect { Value, Raises, RaisesParseError };

// value is read only for Expect::Value and raisedText only for Expect::Raises; other rows fill
// them with 0 and empty text.
struct ParserCase {
    const char* parser;
    std::function<int(std::string_view)> parse;
    std::string text;
    Expect expect;
    int value;               // the member given, when it gives one
    int errorLines;          // errors logged
    std::string raisedText;  // the text of the raised error, when it names it
};

// The parsers return different enum types, so they cannot share a table directly. This wraps each
// one as a function returning int; E is deduced from the parser passed in, and the lambda keeps
// its own copy of the function pointer.
template <class E>
std::function<int(std::string_view)> AsInt(E (*parse)(std::string_view)) {
    return [parse](std::string_view text) { return static_cast<int>(parse(text)); };
}

}  // namespace

// Each parser either falls back or raises on an empty or unknown text, as the content importer
// relies on; the table pins which one and what is logged.
TEST(StoryEnumerationMethodsTest, ParsersFallBackOrRaiseAsEachPromises) {
    auto conditionKey = AsInt(&EncounterConditionKeyMethods::GetEncounterConditionKey);
    auto outcome = AsInt(&EncounterOutcomeMethods::GetEncounterOutcome);
    auto choiceCondition = AsInt(&DialogueChoiceConditionKeyMethods::GetDialogueChoiceConditionKey);
    auto choiceEffect = AsInt(&DialogueChoiceEffectKeyMethods::GetDialogueChoiceEffectKey);
    auto eventCondition = AsInt(&EventConditionMethods::getEventCondition);
    auto eventEffect = AsInt(&EventEffectMethods::getEventEffect);

    // The first column is more than a label: the log check below looks for "Cannot parse "
    // followed by it, so it must match the name the parser logs. A value of 0 can be a real
    // member, as for POLICE1_OK, or the answer to empty text, as for EventCondition.
    const ParserCase cases[] = {
        {"EncounterConditionKey", conditionKey, "REPUTATION_MIN", Expect::Value, 9, 0, ""},
        {"EncounterConditionKey", conditionKey, "", Expect::Raises, 0, 0,
         "Cannot parse EncounterConditionKey "},
        {"EncounterConditionKey", conditionKey, "cash", Expect::RaisesParseError, 0, 1, ""},
        {"EncounterOutcome", outcome, "POLICE1_OK", Expect::Value, 0, 0, ""},
        {"EncounterOutcome", outcome, "RANDAL_LEVEL9_PRIZE", Expect::Value, 54, 0, ""},
        {"EncounterOutcome", outcome, "", Expect::Raises, 0, 0, "Cannot parse EncounterOutcome "},
        {"EncounterOutcome", outcome, "police1_ok", Expect::Raises, 0, 1,
         "Cannot parse EncounterOutcome police1_ok"},
        {"DialogueChoiceConditionKey", choiceCondition, "HAS_NOT_ITEM", Expect::Value, 25, 0, ""},
        {"DialogueChoiceConditionKey", choiceCondition, "", Expect::Value, 0, 0, ""},
        {"DialogueChoiceConditionKey", choiceCondition, "HAS_KARMA", Expect::RaisesParseError, 0, 1, ""},
        {"DialogueChoiceEffectKey", choiceEffect, "RESOLVE_POLICE_PATROL_REMOVED", Expect::Value, 33, 0, ""},
        {"DialogueChoiceEffectKey", choiceEffect, "", Expect::Value, 0, 0, ""},
        {"DialogueChoiceEffectKey", choiceEffect, " OUTCOME", Expect::RaisesParseError, 0, 1, ""},
        {"EventCondition", eventCondition, "REP_NOT_AT_MAX", Expect::Value, 17, 0, ""},
        {"EventCondition", eventCondition, "", Expect::Value, 0, 0, ""},
        {"EventCondition", eventCondition, "RICH", Expect::Value, 0, 1, ""},
        {"EventEffect", eventEffect, "FALSE_MOD", Expect::Value, 13, 0, ""},
        {"EventEffect", eventEffect, "", Expect::Value, 18, 1, ""},
        {"EventEffect", eventEffect, "win_cash", Expect::Value, 18, 2, ""},
    };
    for (const auto& c : cases) {
        // Adds the parser and its text to each failure message, since all rows fail at the same
        // few lines.
        SCOPED_TRACE(std::string(c.parser) + " of '" + c.text + "'");
        // Created anew for each row, so errors from earlier rows are not counted.
        LogCapture log;
        switch (c.expect) {
            case Expect::Value:
                EXPECT_EQ(c.parse(c.text), c.value);
                break;
            case Expect::RaisesParseError:
                EXPECT_THROW(c.parse(c.text), EnumParseError);
                break;
            case Expect::Raises:
                try {
                    c.parse(c.text);
                    // Does not leave the test, so the log count of this row and all later rows are
                    // still checked.
                    ADD_FAILURE() << "no error raised";
                } catch (const EnumParseError&) {
                    ADD_FAILURE() << "the parser's own error came through";
                } catch (const std::invalid_argument& e) {
                    EXPECT_EQ(e.what(), c.raisedText);
                }
                break;
        }
        // The count differs by parser. An unknown event effect logs two lines and empty text one,
        // while an unknown event condition logs one and empty text none.
        EXPECT_EQ(log.Count(LogLevel::Error), c.errorLines);
        if (c.errorLines > 0) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Cannot parse ") + c.parser));
        }
    }
}

TEST(StoryEnumerationMethodsTest, EventEffectNamesTheTextInItsSecondLine) {
    LogCapture log;
    EventEffectMethods::getEventEffect("WIN_CAHS");
    // ASSERT stops here if a line is missing, because the next checks index into the list.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[0].message.find("WIN_CAHS"), std::string::npos);
    EXPECT_EQ(log.Lines()[1].message, "Cannot parse EventEffect WIN_CAHS");
}

TEST(StoryEnumerationMethodsTest, RetiredNumbersStayFree) {
    // These numbers have no member and must not be given to a new one.
    EXPECT_FALSE(EnumIsDefined<EncounterConditionKey>(8));
    EXPECT_FALSE(EnumIsDefined<EncounterOutcome>(6));
    EXPECT_FALSE(EnumIsDefined<EncounterOutcome>(7));
    // The count fits the gaps: 0 to 54 are 55 numbers, and without 6 and 7 there are 53. Adding a
    // member means changing this figure.
    EXPECT_EQ(EnumEntries<EncounterOutcome>().size(), 53u);
    EXPECT_EQ(EnumEntries<DialogueChoiceConditionKey>().size(), 26u);
    // These two are fixed by number, so inserting a member before them without explicit values
    // would fail here.
    EXPECT_EQ(static_cast<int>(DialogueChoiceConditionKey::ALWAYS), 22);
    EXPECT_EQ(static_cast<int>(DialogueChoiceConditionKey::NEVER), 23);
}
