/*
 * Checks the text that the JavaScript tab produces: the fixed script open and close tags, an empty
 * function body around a name, and one statement of each kind around the user's text. Like the
 * other tabs, each result is a list of pieces with the user's text alone in the middle piece. The
 * tests check both the pieces and the joined string.
 */
#include "tabs/javascript.h"

#include <gtest/gtest.h>

namespace pagewick {
namespace {

// The function name is inserted as typed, even when it is empty or holds quotes and parentheses.
TEST(JavaScriptTab, ScriptTagsAndFunctionFrame) {
    const std::pair<Pieces, Pieces> cases[] = {
        {scriptStart(), {"<SCRIPT>"}},
        {scriptEnd(), {"</SCRIPT>"}},
        {functionFrame("init"), {"function ", "init", "(){}"}},
        {functionFrame(""), {"function ", "", "(){}"}},
        {functionFrame("a \"b\" (c)"), {"function ", "a \"b\" (c)", "(){}"}},
    };
    // The first piece labels a failing case, which is enough because each expected list starts
    // differently.
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected) << expected.front();
    }
    EXPECT_EQ(joined(functionFrame("init")), "function init(){}");
    EXPECT_EQ(joined(functionFrame("")), "function (){}");
}

// Alert, confirm, prompt and document.write put the text inside double quotes. The control kinds,
// including Else, put it inside bare parentheses. The text is never changed, so a for header such
// as "i=0; i<3; i++" and inner quotes both appear exactly as typed.
TEST(JavaScriptTab, StatementOfEachKind) {
    struct Case {
        StatementFields fields;
        Pieces expected;
        std::string result;
    };
    const Case cases[] = {
        {{StatementKind::Alert, "Hello"}, {"alert(\"", "Hello", "\")"}, "alert(\"Hello\")"},
        {{StatementKind::Confirm, "Hello"}, {"confirm(\"", "Hello", "\")"}, "confirm(\"Hello\")"},
        {{StatementKind::DocumentWrite, "Hello"},
         {"document.write(\"", "Hello", "\")"},
         "document.write(\"Hello\")"},
        {{StatementKind::Prompt, "Hello"}, {"prompt(\"", "Hello", "\")"}, "prompt(\"Hello\")"},
        {{StatementKind::If, "Hello"}, {"if(", "Hello", ")"}, "if(Hello)"},
        {{StatementKind::ElseIf, "Hello"}, {"else if(", "Hello", ")"}, "else if(Hello)"},
        {{StatementKind::Else, "Hello"}, {"else(", "Hello", ")"}, "else(Hello)"},
        {{StatementKind::For, "Hello"}, {"for(", "Hello", ")"}, "for(Hello)"},
        {{StatementKind::While, "Hello"}, {"while(", "Hello", ")"}, "while(Hello)"},
        {{StatementKind::Alert, ""}, {"alert(\"", "", "\")"}, "alert(\"\")"},
        {{StatementKind::While, ""}, {"while(", "", ")"}, "while()"},
        {{StatementKind::DocumentWrite, "say \"hi\""},
         {"document.write(\"", "say \"hi\"", "\")"},
         "document.write(\"say \"hi\"\")"},
        {{StatementKind::For, "i=0; i<3; i++"}, {"for(", "i=0; i<3; i++", ")"}, "for(i=0; i<3; i++)"},
    };
    for (const auto& c : cases) {
        // statement() is called twice per case, once for the pieces and once for the joined text.
        // The result depends only on the fields.
        EXPECT_EQ(statement(c.fields), c.expected) << c.result;
        EXPECT_EQ(joined(statement(c.fields)), c.result);
    }
}

} // namespace
} // namespace pagewick
