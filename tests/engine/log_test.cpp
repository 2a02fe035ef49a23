#include <gmock/gmock.h>

#include "harness/test_run.h"

namespace hall {
namespace {

using namespace std::string_literals;

TEST(Log, EscapesControlCharactersAndStrayBytes) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain words, 3 of them", "plain words, 3 of them"},
        {"未找到cup资源 é ß ☕ 🍩", "未找到cup资源 é ß ☕ 🍩"},
        {"\x1b[2J\x07"
         "bell",
         "\\x1b[2J\\x07bell"},
        {"two\nlines\tand\r\x7f\x00"s, "two\\nlines\\tand\\x0d\\x7f\\x00"},
        {"\xc2\x9b"
         "1m \xc2\xa0",
         "\\xc2\\x9b1m \xc2\xa0"},                                         // the control U+009B, and a no-break space
        {"\x9b\xff\xc0\xaf \xe2\x82", "\\x9b\\xff\\xc0\\xaf \\xe2\\x82"},  // no part of a character, overlong, cut off
        {"\xed\xa0\x80 \xf4\x90\x80\x80", "\\xed\\xa0\\x80 \\xf4\\x90\\x80\\x80"},  // a surrogate, beyond U+10FFFF
        // Overrides and isolates of the direction of writing, and their printable neighbours U+202F and U+2070
        {"\u202e1 \u202a \u2066x\u2069 \u202f\u2070",
         "\\xe2\\x80\\xae1 \\xe2\\x80\\xaa \\xe2\\x81\\xa6x\\xe2\\x81\\xa9 \u202f\u2070"},
    };
    for (const auto& [line, printed] : cases) {
        LogRecord log;
        LogWarning(line);
        EXPECT_THAT(log.lines, testing::ElementsAre(printed)) << printed;
    }
}

}  // namespace
}  // namespace hall
