#include <gtest/gtest.h>

#include "storage/SaveScramble.h"

using korv::storage::SaveScramble;

// The bytes of the scramble as the save has always had them, including what becomes of bytes that
// are not UTF-8 (one U+FFFD per broken part) and of characters beyond the first plane.
TEST(SaveScrambleTest, GivesTheSavesBytesForEveryKindOfText) {
    struct Case {
        char16_t key;
        std::string in;
        std::string out;
        bool broken = false;  // not UTF-8: the way back gives U+FFFD, not the bytes
    };
    const Case cases[] = {
        {u'K', "abc", "\x2A\x29\x28"},
        {u'K', "\xC3\xA9\xE2\x82\xAC", "\xC2\xA2\xE2\x83\xA7"},
        {u'K', "\xF0\x9F\x8E\xB2", "\xF0\xAD\xBF\xB9"},
        {u'K', "\xFF", "\xEF\xBE\xB6", true},
        {u'K', "\xF0\x9F\x8E", "\xEF\xBE\xB6", true},
        {u'K',
         "a\x80"
         "b",
         "\x2A\xEF\xBE\xB6\x29", true},
        {u'K', "\xED\xA0\x80", "\xEF\xBE\xB6\xEF\xBE\xB6\xEF\xBE\xB6", true},
        {u'K', "\xC0\x80", "\xEF\xBE\xB6\xEF\xBE\xB6", true},
        {u'K', "\xF4\x90\x80\x80", "\xEF\xBE\xB6\xEF\xBE\xB6\xEF\xBE\xB6\xEF\xBE\xB6", true},
        {u'K', "\xE0\x80\x80", "\xEF\xBE\xB6\xEF\xBE\xB6\xEF\xBE\xB6", true},
        {u'K', "", ""},
        {0xFF, "abc", "\xC2\x9E\xC2\x9D\xC2\x9C"},
        {0xFF, "\xC3\xA9\xE2\x82\xAC", "\x16\xE2\x81\x93"},
        {0xFF, "\xF0\x9F\x8E\xB2", "\xF1\x80\xBD\x8D"},
        {0xFF,
         "a\x80"
         "b",
         "\xC2\x9E\xEF\xBC\x82\xC2\x9D", true},
        {0x80, "abc", "\xC3\xA1\xC3\xA2\xC3\xA3"},
        {0x80, "\xC3\xA9\xE2\x82\xAC", "\x69\xE2\x80\xAC"},
        {0x80, "\xF0\x9F\x8E\xB2", "\xF0\xBF\x8C\xB2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaveScramble::Apply(c.in, c.key), c.out) << c.in << " key " << static_cast<int>(c.key);
        if (!c.broken) {
            EXPECT_EQ(SaveScramble::Apply(c.out, c.key), c.in) << "twice gives " << c.in;
        }
    }
}
