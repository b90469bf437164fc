/*
 * Checks that every example-page generator writes exactly the expected bytes, with line ends and
 * spacing included. Expected pages come from fixed strings, for pages with no fields or with
 * default fields, and from pageSwitchPageWith and remoteWindowPageWith, which rebuild a stored
 * page around the one or three lines that fields change. The *Defaults functions give each
 * generator's default fields. pageDefaults gathers them so that examplePage can be checked kind by
 * kind, including the one kind it flags and the texts it rejects. The tests share nothing but
 * these constants and builders.
 */
#include "examples/example_pages.h"

#include <gtest/gtest.h>

namespace pagewick {
namespace {

// The expected pages, written out line by line: "\t" is a tab, every line ends as the page ends it.

const std::string kScrollDownPage = std::string("<HTML><HEAD>\r\n"
                                                "<SCRIPT Language=\"JavaScript\">\r\n"
                                                "function scrollit(){ \r\n"
                                                "\tfor (i=1; i<=500; i++){ \t\r\n"
                                                "\t\tparent.scroll(1,i)}}") +
                                    std::string(53, ' ') +
                                    "\r\n"
                                    "</SCRIPT></HEAD>\r\n"
                                    "<BODY onLoad=\"scrollit()\">\r\n"
                                    "\r\n"
                                    "\r\n"
                                    "\r\n"
                                    "\r\n"
                                    "\r\n"
                                    "\r\n"
                                    "</BODY></HTML>\r\n"
                                    "\r\n";

// mouseOverFrameworkPage fills no fields, so this page is compared as it stands, and every byte
// counts: the "\r\n" line ends, the lone space on the line after the "Image 1" comment and the
// space before the closing BODY tag's line end.
const std::string kMouseOverFrameworkPage =
    "<HTML><HEAD>\r\n"
    "<TITLE></TITLE>\r\n"
    "<SCRIPT LANGUAGE = \"JavaScript\">\r\n"
    "<!-- // Engage Cloak\r\n"
    "  browserName = navigator.appName;\r\n"
    "  browserVer = parseInt(navigator.appVersion);\r\n"
    "\r\n"
    "  if ((browserName == \"Netscape\" && browserVer >= 3) || \r\n"
    "  (browserName == \"Microsoft Internet Explorer\" && browserVer >= 4)) version = \"n3\";\r\n"
    "  else version = \"x\";\r\n"
    "\r\n"
    "  if (version == \"n3\") {\r\n"
    "\r\n"
    "/*  Image 1 here  */\r\n"
    " \r\n"
    "\r\n"
    "\r\n"
    "/*  Image 2 here */\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "  }\r\n"
    "\r\n"
    "  function img_act(imgName) {\r\n"
    "    if (version == \"n3\") {\r\n"
    "      imgOn = eval(imgName + \"on.src\");\r\n"
    "      document [imgName].src = imgOn;\r\n"
    "    }\r\n"
    "  }\r\n"
    "\r\n"
    "  function img_inact(imgName) {\r\n"
    "    if (version == \"n3\") {\r\n"
    "      imgOff = eval(imgName + \"off.src\");\r\n"
    "      document [imgName].src = imgOff;\r\n"
    "    }\r\n"
    "  }\r\n"
    "// Decloak -->\r\n"
    "</SCRIPT></HEAD>\r\n"
    "\r\n"
    "<BODY BGCOLOR=\"#000000\" TEXT=\"#FFFFFF\" LINK=\"#FFFF00\" >\r\n"
    "\r\n"
    "/* LINK HERE*/\r\n"
    "\r\n"
    "\r\n"
    "</BODY> \r\n"
    "</HTML>\r\n";

// The page-switch page around its line 16.
std::string pageSwitchPageWith(const std::string& line16) {
    const std::string indent(19, ' ');
    // The adjacent literals up to the blank line join into one literal at compile time, so the
    // first + has line16 as a std::string operand and the whole chain builds a std::string.
    return "<HTML><HEAD><TITLE></TITLE>\r\n"
           "<SCRIPT LANGUAGE = \"JAVASCRIPT\">\r\n"
           "var RunningIE4\r\n"
           "RunningIE4 = (msieversion() >=4);\r\n"
           "\r\n"
           "function msieversion() {\r\n"
           "\tvar ua = window.navigator.userAgent\r\n"
           "\tvar msie = ua.indexOf ( \"MSIE \" )\r\n"
           "\tif ( msie > 0 )\t\t\r\n"
           "\t\treturn parseInt ( ua.substring ( msie+5, ua.indexOf ( \".\", msie ) ) )\r\n"
           "\telse\r\n"
           "\t\treturn 0\t}\r\n"
           "if (RunningIE4 == true) {\r\n"
           "document.write('<FRAMESET ROWS = \"100%, *\" >' +\r\n"
           "\r\n" +
           line16 + "\r\n" + indent + "' SCROLLING = AUTO >' +\r\n" + indent +
           "'</FRAMESET>');  }\r\n"
           "</SCRIPT>\r\n"
           "</HEAD>\r\n"
           "<BODY>\r\n"
           "\r\n"
           "ENTER YOUR ALTERNATIVE NON-IE4 HTML CODE HERE\r\n"
           "\r\n"
           "</BODY>\r\n"
           "</HTML>\r\n";
}

// The picture name, top offset and left offset each sit alone on a line between fixed pieces of
// the img tag: here some.jpg, -150 and -150 from movingPictureDefaults.
const std::string kMovingPictureDefaultPage = "<HTML><HEAD>\r\n"
                                              "<SCRIPT LANGUAGE=\"JavaScript\">\r\n"
                                              "var action;\r\n"
                                              "function StartMove() {\r\n"
                                              "      action = window.setInterval(\"MovePic()\",50); }\r\n"
                                              "function MovePic() {\r\n"
                                              "    MyPic.style.pixelLeft += 10;\r\n"
                                              "    MyPic.style.pixelTop  += 10;\r\n"
                                              "    if (MyPic.style.pixelLeft >=0) {\r\n"
                                              "        MyPic.style.pixelLeft =0\r\n"
                                              "        window.clearInterval(action); }\r\n"
                                              "}\r\n"
                                              "</SCRIPT></HEAD>\r\n"
                                              "<BODY BGCOLOR=#FFFFFF onLoad = \"StartMove()\">\r\n"
                                              "<center>\r\n"
                                              "<img id=\"MyPic\" src=\"\r\n"
                                              "some.jpg\r\n"
                                              "\" style=\"position:relative;top:\r\n"
                                              "-150\r\n"
                                              ";left:\r\n"
                                              "-150\r\n"
                                              ";\">\r\n"
                                              "</center></BODY></HTML>\r\n";

// The page ends after </HTML> with no line end. The size field is followed by "%,*", so "30" gives
// a 30% first row. The first frame's source ends line three, and its attributes open line four.
const std::string kFrameDefaultPage = "<HTML><HEAD>\r\n"
                                      "<FRAMESET ROWS =30%,*>\r\n"
                                      "<FRAME SRC =1st.html\r\n"
                                      "SCROLLING = YES><FRAME SRC =2nd.html SCROLLING = YES>\r\n"
                                      "</FRAMESET>\r\n"
                                      "</HEAD></HTML>";

// Matches applicationDefaults. Its true flags print as "yes" and the single false one,
// SINGLEINSTANCE, as "no". No field changes the title line.
const std::string kApplicationDefaultPage =
    "<HTML><HEAD><TITLE>Created with Halvorn Software's Scrivly Ver.2</TITLE>\r\n"
    "  <HTA:APPLICATION ID=\"oHTA\"\r\n"
    "  APPLICATIONNAME=\"MyApp\"\r\n"
    "  BORDER=\"thick\"\r\n"
    "  BORDERSTYLE=\"normal\"\r\n"
    "  CAPTION=\"yes\"\r\n"
    "  ICON=\"any.ico\"\r\n"
    "  MAXIMIZEBUTTON=\"yes\"\r\n"
    "  MINIMIZEBUTTON=\"yes\"\r\n"
    "  SHOWINTASKBAR=\"yes\"\r\n"
    "  SINGLEINSTANCE=\"no\"\r\n"
    "  SYSMENU=\"yes\"\r\n"
    "  VERSION=\"1.0\"\r\n"
    "  WINDOWSTATE=\"normal\"></HEAD>\r\n"
    "<BODY>\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "</BODY></HTML>\r\n";

// The whole page is one line with no line end. The before-click text keeps the trailing space it
// has in clickTextDefaults.
const std::string kClickTextDefaultPage =
    "<HTML><HEAD><SCRIPT LANGUAGE=\"JScript\">function changeMe(){document.all.MyHeading.style.color = "
    "\"green\";    document.all.MyText.innerText = \"After-Click text here\";}</SCRIPT><BODY "
    "onclick=\"changeMe()\"><H3 ID=MyHeading>Heading here</H3><P ID=MyText>Before-Click text here "
    "</P></BODY></HTML>";

// The remote-window page around its link (line 9).
std::string remoteWindowPageWith(const std::string& line4, const std::string& line5,
                                 const std::string& line9) {
    // line4 opens the window with its width and height, line5 points the window at the page to
    // load, and line9 is the link. Everything else is fixed, and the page ends without a line end.
    return "<HTML><HEAD>\r\n"
           "<SCRIPT LANGUAGE = \"JavaScript\">\r\n"
           "<!--\r\n" +
           line4 + "\r\n" + line5 +
           "\r\n"
           "if (remote.opener == null) remote.opener = window;remote.opener.name = \"opener\";}\r\n"
           "//--></SCRIPT>\r\n"
           "</HEAD><BODY>\r\n" +
           line9 +
           "\r\n"
           "</BODY></HTML>";
}

// The fields are, in order: first source, second source, split, size percent, scrolling, then two
// flags. The cases below show that the first flag adds NORESIZE to both frames and the second adds
// "Name = main" to the second frame.
FrameFields frameDefaults() {
    return {"1st.html", "2nd.html", FrameSplit::Rows, "30", FrameScrolling::Yes, false, false};
}

// The fields are the picture, top value and left value, then the two directions. The values land
// on their own lines, and only the directions change the script.
MovingPictureFields movingPictureDefaults() {
    return {"some.jpg", "-150", "-150", VerticalDirection::Top, HorizontalDirection::Left};
}

// Heading colour, heading, text before the click (its trailing space kept), text after the click.
ClickTextFields clickTextDefaults() {
    return {"green", "Heading here", "Before-Click text here ", "After-Click text here"};
}

// Width, height, page to open, link message, then picture. Leaving the picture as
// kPlaceholderPicture makes the link show the message.
RemoteWindowFields remoteWindowDefaults() {
    return {"250", "300", kExampleRemotePage, "Add a link message here", kPlaceholderPicture};
}

// The order follows the attributes on the page: ID, APPLICATIONNAME, BORDER, BORDERSTYLE, CAPTION,
// ICON, MAXIMIZEBUTTON, MINIMIZEBUTTON, SHOWINTASKBAR, SINGLEINSTANCE, SYSMENU, VERSION,
// WINDOWSTATE.
ApplicationFields applicationDefaults() {
    return {"oHTA", "MyApp", "thick", "normal", true,  "any.ico", true,
            true,   true,    false,   true,     "1.0", "normal"};
}

// The braced {"some.htm"} is the page-switch fields, holding the included page. Aggregate
// initialisation takes the members in declaration order, so this list must follow
// ExamplePageFields.
ExamplePageFields pageDefaults() {
    return {frameDefaults(),     {"some.htm"},           movingPictureDefaults(),
            clickTextDefaults(), remoteWindowDefaults(), applicationDefaults()};
}

// The scroll-down and mouse-over pages take no fields. The page-switch page is checked here with
// its one field at its default.
TEST(ExamplePages, StoredTemplatesAreWrittenByteForByte) {
    EXPECT_EQ(scrollDownPage(), kScrollDownPage);
    EXPECT_EQ(mouseOverFrameworkPage(), kMouseOverFrameworkPage);
    EXPECT_EQ(pageSwitchPage({"some.htm"}), pageSwitchPageWith("'<FRAME SRC = \"some.htm\"' +"));
}

TEST(ExamplePages, PageSwitchChangesOnlyTheFrameLineAndLeavesTheTemplateAlone) {
    struct Case {
        std::string includedPage;
        std::string line16;
    };
    // The included page goes in unescaped: backslashes, spaces, apostrophes and double quotes
    // appear as given, and an empty name leaves empty quotes.
    const Case cases[] = {
        {"some.htm", "'<FRAME SRC = \"some.htm\"' +"},
        {"C:\\pages\\new page.htm", "'<FRAME SRC = \"C:\\pages\\new page.htm\"' +"},
        {"", "'<FRAME SRC = \"\"' +"},
        {"it's \"here\"", "'<FRAME SRC = \"it's \"here\"\"' +"},
        {"some.htm", "'<FRAME SRC = \"some.htm\"' +"}, // again: the earlier pages changed nothing stored
    };
    // The included page is streamed into the failure message, so a failing case can be told apart.
    for (const auto& c : cases) {
        EXPECT_EQ(pageSwitchPage({c.includedPage}), pageSwitchPageWith(c.line16)) << c.includedPage;
    }
}

// Checks the default page, one page with every field changed, and then the direction combinations
// one at a time.
TEST(ExamplePages, MovingPictureFollowsTheDirectionsAndPutsEachFieldOnItsOwnLine) {
    EXPECT_EQ(movingPicturePage(movingPictureDefaults()), kMovingPictureDefaultPage);

    // An empty top value leaves an empty line between "top:" and ";left:". The quoted picture name
    // is written unescaped.
    const MovingPictureFields changed{"C:\\pics\\a \"b\".jpg", "", "-20", VerticalDirection::Bottom,
                                      HorizontalDirection::Right};
    // Only the two step lines follow the directions. The pixelLeft check and reset, and the "top:"
    // and "left:" labels, stay as in the default page.
    EXPECT_EQ(movingPicturePage(changed), "<HTML><HEAD>\r\n"
                                          "<SCRIPT LANGUAGE=\"JavaScript\">\r\n"
                                          "var action;\r\n"
                                          "function StartMove() {\r\n"
                                          "      action = window.setInterval(\"MovePic()\",50); }\r\n"
                                          "function MovePic() {\r\n"
                                          "    MyPic.style.pixelRight += 10;\r\n"
                                          "    MyPic.style.pixelBottom  += 10;\r\n"
                                          "    if (MyPic.style.pixelLeft >=0) {\r\n"
                                          "        MyPic.style.pixelLeft =0\r\n"
                                          "        window.clearInterval(action); }\r\n"
                                          "}\r\n"
                                          "</SCRIPT></HEAD>\r\n"
                                          "<BODY BGCOLOR=#FFFFFF onLoad = \"StartMove()\">\r\n"
                                          "<center>\r\n"
                                          "<img id=\"MyPic\" src=\"\r\n"
                                          "C:\\pics\\a \"b\".jpg\r\n"
                                          "\" style=\"position:relative;top:\r\n"
                                          "\r\n"
                                          ";left:\r\n"
                                          "-20\r\n"
                                          ";\">\r\n"
                                          "</center></BODY></HTML>\r\n");

    // Each direction group decides its own line, lines 7 and 8.
    struct Case {
        VerticalDirection vertical;
        HorizontalDirection horizontal;
        // Both lines with their line ends: the horizontal step first, then the vertical one.
        std::string lines7and8;
    };
    // Bottom with Right is covered by the changed fields above, so these three cases complete the
    // four combinations. The first case restates the default.
    const Case cases[] = {
        {VerticalDirection::Top, HorizontalDirection::Left,
         "    MyPic.style.pixelLeft += 10;\r\n    MyPic.style.pixelTop  += 10;\r\n"},
        {VerticalDirection::Bottom, HorizontalDirection::Left,
         "    MyPic.style.pixelLeft += 10;\r\n    MyPic.style.pixelBottom  += 10;\r\n"},
        {VerticalDirection::Top, HorizontalDirection::Right,
         "    MyPic.style.pixelRight += 10;\r\n    MyPic.style.pixelTop  += 10;\r\n"},
    };
    for (const auto& c : cases) {
        // Starting from the defaults keeps the picture and offsets fixed, so only the two step
        // lines can differ from the default page.
        auto fields = movingPictureDefaults();
        fields.vertical = c.vertical;
        fields.horizontal = c.horizontal;
        std::string expected = kMovingPictureDefaultPage;
        const std::string defaultLines =
            "    MyPic.style.pixelLeft += 10;\r\n    MyPic.style.pixelTop  += 10;\r\n";
        // The default lines occur in the default page, so find locates them. If they were absent,
        // find would return npos and replace would throw std::out_of_range.
        expected.replace(expected.find(defaultLines), defaultLines.size(), c.lines7and8);
        EXPECT_EQ(movingPicturePage(fields), expected) << c.lines7and8;
    }
}

// Fields go in verbatim, and neither quotes nor tags are escaped. An empty before-click text
// leaves an empty paragraph, and all-empty fields still give the full one-line page.
TEST(ExamplePages, ClickTextIsOneLineWithoutALineEnd) {
    EXPECT_EQ(clickTextPage(clickTextDefaults()), kClickTextDefaultPage);
    EXPECT_EQ(
        clickTextPage({"#FF0000", "Say \"hi\"", "", "It's <B>done</B>"}),
        "<HTML><HEAD><SCRIPT LANGUAGE=\"JScript\">function changeMe(){document.all.MyHeading.style.color = "
        "\"#FF0000\";    document.all.MyText.innerText = \"It's <B>done</B>\";}</SCRIPT><BODY "
        "onclick=\"changeMe()\"><H3 ID=MyHeading>Say \"hi\"</H3><P ID=MyText></P></BODY></HTML>");
    EXPECT_EQ(
        clickTextPage({"", "", "", ""}),
        "<HTML><HEAD><SCRIPT LANGUAGE=\"JScript\">function changeMe(){document.all.MyHeading.style.color = "
        "\"\";    document.all.MyText.innerText = \"\";}</SCRIPT><BODY "
        "onclick=\"changeMe()\"><H3 ID=MyHeading></H3><P ID=MyText></P></BODY></HTML>");
}

// Each case gives a whole field set and the whole page it must produce.
TEST(ExamplePages, FramePageHoldsTheSecondFrameTagOnLineFour) {
    struct Case {
        FrameFields fields;
        std::string page;
    };
    // Each option adds its own spaced word to line four, so words meet with two spaces: with both
    // flags set, the second frame reads "2nd.html Name = main  NORESIZE  SCROLLING = NO". Empty
    // fields leave "ROWS =%,*", a bare "SRC =" line and "SRC = NORESIZE".
    const Case cases[] = {
        {frameDefaults(), kFrameDefaultPage},
        {{"1st.html", "2nd.html", FrameSplit::Rows, "30", FrameScrolling::No, true, true},
         "<HTML><HEAD>\r\n"
         "<FRAMESET ROWS =30%,*>\r\n"
         "<FRAME SRC =1st.html\r\n"
         " NORESIZE SCROLLING = NO><FRAME SRC =2nd.html Name = main  NORESIZE  SCROLLING = NO>\r\n"
         "</FRAMESET>\r\n"
         "</HEAD></HTML>"},
        {{"menu page.html", "C:\\site\\\"body\".html", FrameSplit::Cols, "25", FrameScrolling::Auto, false,
          true},
         "<HTML><HEAD>\r\n"
         "<FRAMESET COLS =25%,*>\r\n"
         "<FRAME SRC =menu page.html\r\n"
         "SCROLLING = AUTO><FRAME SRC =C:\\site\\\"body\".html Name = main  SCROLLING = AUTO>\r\n"
         "</FRAMESET>\r\n"
         "</HEAD></HTML>"},
        {{"", "", FrameSplit::Rows, "", FrameScrolling::Yes, true, false},
         "<HTML><HEAD>\r\n"
         "<FRAMESET ROWS =%,*>\r\n"
         "<FRAME SRC =\r\n"
         " NORESIZE SCROLLING = YES><FRAME SRC = NORESIZE  SCROLLING = YES>\r\n"
         "</FRAMESET>\r\n"
         "</HEAD></HTML>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(framePage(c.fields), c.page);
    }
}

// Checks the defaults, then a set with every field changed.
TEST(ExamplePages, ApplicationPageSetsEveryAttributeFromItsControl) {
    EXPECT_EQ(applicationPage(applicationDefaults()), kApplicationDefaultPage);
    // Every flag is flipped from its default, so each must print the opposite "yes" or "no". The
    // quoted ID and the empty name go in unchanged.
    const ApplicationFields changed{"app \"1\"", "",    "custom", "sunken", false, "C:\\icons\\my.ico",
                                    false,       false, false,    true,     false, "2.5b",
                                    "maximize"};
    EXPECT_EQ(applicationPage(changed),
              "<HTML><HEAD><TITLE>Created with Halvorn Software's Scrivly Ver.2</TITLE>\r\n"
              "  <HTA:APPLICATION ID=\"app \"1\"\"\r\n"
              "  APPLICATIONNAME=\"\"\r\n"
              "  BORDER=\"custom\"\r\n"
              "  BORDERSTYLE=\"sunken\"\r\n"
              "  CAPTION=\"no\"\r\n"
              "  ICON=\"C:\\icons\\my.ico\"\r\n"
              "  MAXIMIZEBUTTON=\"no\"\r\n"
              "  MINIMIZEBUTTON=\"no\"\r\n"
              "  SHOWINTASKBAR=\"no\"\r\n"
              "  SINGLEINSTANCE=\"yes\"\r\n"
              "  SYSMENU=\"no\"\r\n"
              "  VERSION=\"2.5b\"\r\n"
              "  WINDOWSTATE=\"maximize\"></HEAD>\r\n"
              "<BODY>\r\n"
              "\r\n"
              "\r\n"
              "\r\n"
              "\r\n"
              "</BODY></HTML>\r\n");
}

TEST(ExamplePages, RemoteWindowLinksWithTheMessageUntilAPictureIsChosen) {
    const std::string defaultLine4 =
        "function makeRemote(){ remote = window.open(\"\",\"remotewin\",\"width=250,height=300\");";
    // kExampleRemotePage is wrapped in std::string so that + joins text around it.
    const std::string defaultLine5 = "remote.location.href = \"" + std::string(kExampleRemotePage) + "\";";
    struct Case {
        RemoteWindowFields fields;
        std::string page;
    };
    // A picture other than the placeholder replaces the message with an IMG tag, even though the
    // second case sets a message. Empty width, height and message stay empty in the page, and the
    // page name's quotes are not escaped.
    const Case cases[] = {
        {remoteWindowDefaults(),
         remoteWindowPageWith(defaultLine4, defaultLine5,
                              "<A HREF = \"javascript:makeRemote()\">Add a link message here</A>")},
        {{"250", "300", kExampleRemotePage, "Add a link message here", "C:\\pics\\button.jpg"},
         remoteWindowPageWith(
             defaultLine4, defaultLine5,
             "<A HREF = \"javascript:makeRemote()\"><IMG SRC=\"C:\\pics\\button.jpg\"></A>")},
        {{"640", "", "remote \"page\".htm", "", kPlaceholderPicture},
         remoteWindowPageWith(
             "function makeRemote(){ remote = window.open(\"\",\"remotewin\",\"width=640,height=\");",
             "remote.location.href = \"remote \"page\".htm\";",
             "<A HREF = \"javascript:makeRemote()\"></A>")},
        // Anything but exactly the placeholder counts as a chosen picture, an empty field included.
        {{"250", "300", kExampleRemotePage, "Go", ""},
         remoteWindowPageWith(defaultLine4, defaultLine5,
                              "<A HREF = \"javascript:makeRemote()\"><IMG SRC=\"\"></A>")},
        {{"250", "300", kExampleRemotePage, "Go", std::string(kPlaceholderPicture) + " "},
         remoteWindowPageWith(defaultLine4, defaultLine5,
                              "<A HREF = \"javascript:makeRemote()\"><IMG SRC=\"" +
                                  std::string(kPlaceholderPicture) + " \"></A>")},
    };
    // The picture is streamed into the failure message, since it is what decides the link.
    for (const auto& c : cases) {
        EXPECT_EQ(remoteWindowPage(c.fields), c.page) << c.fields.picture;
    }
}

// All kinds get the same field set, so each page must equal its generator's default output.
TEST(ExamplePages, EachKindWritesItsPageAndOnlyTheRemoteWindowResetsThePicture) {
    const ExamplePageFields fields = pageDefaults();
    // This is the same text as the default case of the remote-window test, built from
    // remoteWindowDefaults' values.
    const std::string remoteDefaultPage = remoteWindowPageWith(
        "function makeRemote(){ remote = window.open(\"\",\"remotewin\",\"width=250,height=300\");",
        "remote.location.href = \"" + std::string(kExampleRemotePage) + "\";",
        "<A HREF = \"javascript:makeRemote()\">Add a link message here</A>");
    struct Case {
        std::string kind;
        ExamplePage page;
    };
    // Kind texts are matched exactly as written. The second member of each expected page is true
    // only for REMOTE.
    const Case cases[] = {
        {"S", {kScrollDownPage, false}},
        {"F", {kMouseOverFrameworkPage, false}},
        {"SW", {pageSwitchPageWith("'<FRAME SRC = \"some.htm\"' +"), false}},
        {"M", {kMovingPictureDefaultPage, false}},
        {"FRAME", {kFrameDefaultPage, false}},
        {"HTA", {kApplicationDefaultPage, false}},
        {"REMOTE", {remoteDefaultPage, true}},
        {"SWtext", {kClickTextDefaultPage, false}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(examplePage(c.kind, fields), c.page) << c.kind;
    }
    // Every name listed in kPageKinds must give a page, so that list and examplePage's dispatch
    // are held to each other.
    for (const char* kind : kPageKinds) {
        EXPECT_TRUE(examplePage(kind, fields).has_value()) << kind;
    }
}

// Matching is exact. Another letter case ("s", "Frame", "SWTEXT"), a space or line end around a
// kind, an empty text, or an unrelated name each give std::nullopt.
TEST(ExamplePages, TextsThatNameNoPageWriteNothing) {
    const ExamplePageFields fields = pageDefaults();
    // Each const char* in the braced list becomes a std::string, so the kinds are passed as text.
    for (const std::string kind :
         {"Edit93", "", "s", "sw", "Frame", "FRAME ", " HTA", "REMOTE\r\n", "SWTEXT"}) {
        EXPECT_EQ(examplePage(kind, fields), std::nullopt) << kind;
    }
}

} // namespace
} // namespace pagewick
