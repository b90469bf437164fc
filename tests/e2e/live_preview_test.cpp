// "Program" > "Live preview": the main text as the browser engine draws it, the files beside the page,
// the document's encoding, links that leave for the desktop's browser, the page's messages and the way
// back from an element to its start tag.

#include "drive_harness.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <string>

namespace pagewick::e2e {
namespace {

// A working folder after the setup has been done, so that start is a normal start.
class LivePreview : public ::testing::Test {
protected:
    LivePreview() { folder.write("set.ini", settingsWithLayout("640 x 480")); }

    WorkFolder folder;
};

// A picture of the given size, as PNG bytes.
std::string picture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Saving through a QBuffer keeps the encoded PNG in memory, so the returned bytes go straight
    // to folder.write; the tests read only its size back, as naturalWidth.
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// The caret's place as `show selection` gives it: the characters before `part`, a CR LF counting one.
std::string caretBefore(const std::string& text, const std::string& part) {
    // If `part` is absent, find gives npos and the whole text is counted.
    const std::string before = text.substr(0, text.find(part));
    std::size_t characters = 0;
    // A CR directly before an LF is skipped, and so are UTF-8 continuation bytes (10xxxxxx), so
    // each character counts once: "é\r\n" counts é and LF, giving 2.
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!(before[i] == '\r' && i + 1 < before.size() && before[i + 1] == '\n') &&
            (static_cast<unsigned char>(before[i]) & 0xC0) != 0x80)
            ++characters;
    return "selection Memo1 = " + std::to_string(characters) + " 0\n";
}

// Until it is first asked for, there is no preview window and no browser engine.
TEST_F(LivePreview, IsMadeOnlyWhenFirstAskedFor) {
    EXPECT_EQ(folder.drive("start\nshow caption Livepreview1\nshow visible Form3\n"),
              (DriveResult{2, "caption Livepreview1 = \"Live preview\"\n",
                           "error: line 3: no control named Form3\n"}));
}

// The window is in a module loaded at the first "Live preview". One that is missing or is no such module
// is an error box naming the cause, and the editor goes on without the window.
TEST_F(LivePreview, AModuleThatCannotBeLoadedIsAnErrorBoxAndTheEditorGoesOn) {
    // junk.so is plain text, so the loader rejects it as too short; none.so is never written,
    // giving the missing-module message.
    folder.write("junk.so", "not a library");
    const std::string missing = folder.path("none.so");
    const std::string junk = folder.path("junk.so");
    const struct {
        std::string module;
        std::string box;
    } cases[] = {
        {missing, "Cannot load the live preview: its module " + missing + " is missing."},
        {junk,
         "Cannot load the live preview: Cannot load library " + junk + ": (" + junk + ": file too short)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        // The variable is set only around this one drive and cleared at once, so the other tests
        // in the process start with the default module.
        qputenv("PAGEWICK_DRIVE_PREVIEW_MODULE", QByteArray::fromStdString(c.module));
        const DriveResult result =
            folder.drive("start\nclick Livepreview1\nshow boxes\ntype Memo1 \"x\"\nshow text Memo1\n"
                         "show visible Form3\n");
        qunsetenv("PAGEWICK_DRIVE_PREVIEW_MODULE");
        EXPECT_EQ(result, (DriveResult{2, "boxes = \"Pagewick: " + c.box + "\"\ntext Memo1 = \"x\"\n",
                                       "error: line 6: no control named Form3\n"}));
    }
}

TEST_F(LivePreview, ShowsTheTextAsItStandsAndFollowsTheTyping) {
    // The second wait preview sees the typed paragraph without another click; the preview
    // separates blocks with \n\n while the text area keeps its CR LF.
    EXPECT_EQ(folder.drive(R"(start
type Memo1 "<h1>Café</h1>"
click Livepreview1
wait preview
show visible Form3
show caption Form3
show preview text
type Memo1 "\r\n<p>More & more</p>"
wait preview
show preview text
show text Memo1
show preview messages
)"),
              printed("visible Form3 = true\n"
                      "caption Form3 = \"Live Preview\"\n"
                      "preview text = \"Caf\u00e9\"\n"
                      "preview text = \"Caf\u00e9\\n\\nMore & more\"\n"
                      "text Memo1 = \"<h1>Caf\u00e9</h1>\\r\\n<p>More & more</p>\"\n"
                      "preview messages =\n"));
}

TEST_F(LivePreview, APictureAndAStyleSheetBesideTheSavedPageLoad) {
    folder.makeFolder("site");
    folder.makeFolder("site/look");
    folder.write("site/pic.png", picture(7, 5));
    folder.write("site/look/style.css", "p { color: rgb(1, 2, 3) }\r\n");
    // Nothing outside the page's folder is served to it.
    folder.write("outside.png", picture(3, 3));
    // On load the page's script writes three facts into #out: the inside picture's natural width
    // (7), the outside one's (0, as it is not served) and the colour from the style sheet, so one
    // preview text checks all three.
    folder.write(
        "site/page.html",
        "<html><head><link rel=\"stylesheet\" href=\"look/style.css\"></head><body>\r\n"
        "<p id=\"p\">Styled</p><img id=\"i\" src=\"pic.png\"><img id=\"o\" src=\"../outside.png\">\r\n"
        "<div id=\"out\"></div>\r\n"
        "<script>\r\n"
        "window.onload = function () {\r\n"
        "  document.getElementById('out').textContent = document.getElementById('i').naturalWidth +\r\n"
        "      ' ' + document.getElementById('o').naturalWidth + ' ' +\r\n"
        "      getComputedStyle(document.getElementById('p')).color;\r\n"
        "};\r\n"
        "</script></body></html>\r\n");
    // F9 on the window opens the preview as the menu item does, and the caption gains the opened
    // file's name after a dash.
    EXPECT_EQ(folder.drive(R"(start
answer open site/page.html
click Open1
key window F9
wait preview
show caption Form3
show preview text
)"),
              printed("caption Form3 = \"Live Preview \u2014 page.html\"\n"
                      "preview text = \"Styled\\n\\n7 0 rgb(1, 2, 3)\"\n"));
}

TEST_F(LivePreview, AnEightBitDocumentIsReadAsWindows1252) {
    // Bytes 0x80, 0x93 and 0x94 are where Windows-1252 differs from ISO-8859-1: they must come out
    // as the euro sign and curly quotes, while é and û read the same in both.
    folder.write("old.htm", "<p>caf\xe9 co\xfbte 5 \x80 &amp; \x93quoted\x94</p>\r\n");
    EXPECT_EQ(folder.drive(R"(start
answer open old.htm
click Open1
click Livepreview1
wait preview
show preview text
)"),
              printed("preview text = \"caf\u00e9 co\u00fbte 5 \u20ac & \u201cquoted\u201d\"\n"));
}

TEST_F(LivePreview, LinksLeaveForTheDesktopAndThePageStays) {
    // A relative link, an absolute one, window.open and a form submit each add their address to
    // opened as written; the #end anchor stays in the page, and the location.href set while
    // loading adds nothing.
    const std::string page =
        "<p>Stay</p>\r\n"
        "<a id=\"here\" href=\"other.html\">other</a>\r\n"
        "<a id=\"web\" href=\"https://example.com/a?b=1\">web</a>\r\n"
        "<a id=\"inside\" href=\"#end\">inside</a>\r\n"
        "<button id=\"pop\" onclick=\"window.open('http://example.org/')\">pop</button>\r\n"
        "<form action=\"send.cgi\"><input name=\"q\" value=\"x\"><input id=\"go\" "
        "type=\"submit\"></form>\r\n"
        "<p id=\"end\">End</p>\r\n"
        "<script>location.href = 'http://example.net/';</script>\r\n";
    // The first show opened is empty and the last preview text is still this page, so none of the
    // clicks navigated the preview.
    EXPECT_EQ(folder.drive("start\nclick Livepreview1\nset Memo1 " + scriptText(page) + R"(
wait preview
show opened
click preview #here
click preview #web
click preview #inside
click preview #pop
click preview #go
show opened
show preview text
)"),
              printed("opened =\n"
                      "opened = \"other.html\" \"https://example.com/a?b=1\" \"http://example.org/\" "
                      "\"send.cgi\"\n"
                      "preview text = \"Stay\\n\\nother web inside pop\\n\\nEnd\"\n"));
}

TEST_F(LivePreview, AScriptErrorIsListedWithItsLineAndLeadsThere) {
    const std::string page = "<p>Before</p>\r\n"
                             "<script>\r\n"
                             "console.log('hello');\r\n"
                             "noSuchFunction();\r\n"
                             "</script>\r\n";
    EXPECT_EQ(
        folder.drive("start\nclick Livepreview1\nset Memo1 " + scriptText(page) + R"(
wait preview
show preview messages
show items ListBox3
choose ListBox3 1
dblclick ListBox3
show selection Memo1
)"),
        printed("preview messages = \"3 hello\" \"4 Uncaught ReferenceError: noSuchFunction is not "
                "defined\"\n"
                "items ListBox3 = \"Line 3: hello\" \"Line 4: Uncaught ReferenceError: noSuchFunction is "
                "not defined\"\n" +
                caretBefore(page, "noSuchFunction")));
}

TEST_F(LivePreview, CtrlClickOnAnElementFindsItsStartTag) {
    // The search must pass an uppercase <P>, a <p> inside an attribute value, one in a comment and
    // one in a script string, all before the indented target, and land on the real start tag of
    // #third.
    const std::string page = "<P>one</P><p title=\"<p>\">two</p>\r\n"
                             "<!-- <p>no tag --><script>var s = '<p>';</script>\r\n"
                             "  <p id=\"third\">three</p>\r\n"
                             "<table><tr><td>cell</td></tr></table>\r\n";
    // tbody is added by the parser and has no start tag in the text, so the caret stays at 0 0; td
    // finds its tag, and opened stays empty, so Ctrl+click hands nothing to the desktop.
    EXPECT_EQ(folder.drive("start\nclick Livepreview1\nset Memo1 " + scriptText(page) + R"(
wait preview
select Memo1 0 0
ctrlclick preview #third
show selection Memo1
select Memo1 0 0
ctrlclick preview tbody
show selection Memo1
ctrlclick preview td
show selection Memo1
show opened
)"),
              printed(caretBefore(page, "<p id=") + "selection Memo1 = 0 0\n" + caretBefore(page, "<td>") +
                      "opened =\n"));
}

TEST_F(LivePreview, ClosedAndOpenedAgainItShowsTheTextAsItStandsThen) {
    // Text typed while the window is closed shows at the next opening, as "first second".
    EXPECT_EQ(folder.drive(R"(start
type Memo1 "first"
click Livepreview1
wait preview
close Form3
show visible Form3
type Memo1 " second"
click Livepreview1
wait preview
show visible Form3
show preview text
)"),
              printed("visible Form3 = false\nvisible Form3 = true\npreview text = \"first second\"\n"));
}

// A page over 5 MB waits for F5 in the preview window, and loads out of sight: its own script sees the
// page hidden while it loads, and the page shows when it has loaded.
TEST_F(LivePreview, APageOver5MBWaitsForF5AndLoadsOutOfSight) {
    // Quick for the engine and the text area: nearly all of it is a comment, in lines of 100 characters.
    std::string comment;
    // 51,000 lines of 98 x's and CR LF make 5,100,000 bytes, which with the markup puts the file
    // over the limit while keeping each line short.
    for (int i = 0; i < 51'000; ++i)
        comment += std::string(98, 'x') + "\r\n";
    folder.write("long.htm",
                 "<p>first</p><p id=v></p><script>v.textContent = document.visibilityState</script><!--" +
                     comment + "-->");
    // After typing and 700 ms the preview text is unchanged, so a page this large does not refresh
    // by itself; F5 in Form3 reloads it with the typed paragraph first. visibilityState reads
    // hidden each time, as the script ran while the page was out of sight.
    EXPECT_EQ(folder.drive(R"(start
answer open long.htm
click Open1
click Livepreview1
wait preview
show visible Label300
show visible Label304
show preview text
type Memo1 "<p>new</p>"
pause 700
show preview text
key Form3 F5
wait preview
show preview text
show visible Label304
)"),
              printed("visible Label300 = true\nvisible Label304 = false\n"
                      "preview text = \"first\\n\\nhidden\"\n"
                      "preview text = \"first\\n\\nhidden\"\n"
                      "preview text = \"new\\n\\nfirst\\n\\nhidden\"\n"
                      "visible Label304 = false\n"));
}

TEST_F(LivePreview, TheWindowKeepsItsPlaceAndSizeForTheNextStart) {
    // Resizing then closing keeps the bounds; the second start opens the window at the same place
    // and size.
    const DriveResult result = folder.drive(R"(start
key window F9
resize Form3 500 300
show bounds Form3
close
start
click Livepreview1
show bounds Form3
)");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto lines = QString::fromStdString(result.out).split(QLatin1Char('\n'));
    // Two shown lines plus the empty piece after the last newline make three.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" 500 300"))) << result.out;
    EXPECT_EQ(lines[1], lines[0]);
}

TEST_F(LivePreview, ThePageKeepsItsPlaceAcrossARefresh) {
    // 200 paragraphs make the page taller than the window, so it can scroll.
    std::string page;
    for (int i = 0; i < 200; ++i)
        page += "<p>Line " + std::to_string(i) + "</p>\r\n";
    page += "<p id=\"end\">End</p>\r\n";
    // Clicking #end brings the end into view, moving the scroll off 0 0; typing at the top then
    // forces a refresh, and the scroll must stay where it was.
    const DriveResult result = folder.drive("start\nclick Livepreview1\nset Memo1 " + scriptText(page) + R"(
wait preview
show preview scroll
click preview #end
show preview scroll
select Memo1 0 0
type Memo1 "<b>Top</b>"
wait preview
show preview scroll
)");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto lines = QString::fromStdString(result.out).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("preview scroll = 0 0"));
    EXPECT_NE(lines[1], lines[0]);
    EXPECT_EQ(lines[2], lines[1]);
}

} // namespace
} // namespace pagewick::e2e
