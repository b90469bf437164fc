/*
 * Builds the text of each example page a tab requests. examplePage picks a builder by the exact
 * kind text. The two stored-template kinds copy their template unchanged, and the page-switch page
 * rewrites one line of its template. The other kinds assemble lines from their tab's fields,
 * mostly through endedLines, so each line ends with CR LF.
 */
#include "examples/example_pages.h"

#include "examples/application_page.h"
#include "examples/page_templates.h"
#include "text/lines.h"

#include <initializer_list>

namespace pagewick {

namespace {

constexpr char kLineEnd[] = "\r\n";

// The lines, each followed by CR LF.
std::string endedLines(std::initializer_list<std::string> lines) {
    std::string text;
    // Each line is ended, the last one too: {"a", "b"} gives "a\r\nb\r\n", so text appended
    // afterwards, as in remoteWindowPage, starts a new line of its own.
    for (const auto& line : lines)
        text += line + kLineEnd;
    return text;
}

// yesOrNo("SYSMENU", false) gives `  SYSMENU="no"`, with the same two leading blanks as the other
// setting lines of the application page.
std::string yesOrNo(const std::string& setting, bool yes) {
    return "  " + setting + (yes ? "=\"yes\"" : "=\"no\"");
}

// The index of the page-switch template's line that names the page shown in the frame.
constexpr std::size_t kSwitchPageLine = 15;

} // namespace

std::string scrollDownPage() {
    return std::string(scrollDownTemplate());
}

std::string mouseOverFrameworkPage() {
    return std::string(mouseOverFrameworkTemplate());
}

std::string pageSwitchPage(const PageSwitchFields& fields) {
    LineList page = splitLines(pageSwitchTemplate());
    page.lines.at(kSwitchPageLine) = "'<FRAME SRC = \"" + fields.includedPage + "\"' +";
    return joinLines(page);
}

std::string movingPicturePage(const MovingPictureFields& fields) {
    // The image element spans seven lines: each field value stands on a line of its own.
    return endedLines({
        "<HTML><HEAD>",
        "<SCRIPT LANGUAGE=\"JavaScript\">",
        "var action;",
        "function StartMove() {",
        "      action = window.setInterval(\"MovePic()\",50); }",
        "function MovePic() {",
        fields.horizontal == HorizontalDirection::Right ? "    MyPic.style.pixelRight += 10;"
                                                        : "    MyPic.style.pixelLeft += 10;",
        fields.vertical == VerticalDirection::Bottom ? "    MyPic.style.pixelBottom  += 10;"
                                                     : "    MyPic.style.pixelTop  += 10;",
        "    if (MyPic.style.pixelLeft >=0) {",
        "        MyPic.style.pixelLeft =0",
        "        window.clearInterval(action); }",
        "}",
        "</SCRIPT></HEAD>",
        "<BODY BGCOLOR=#FFFFFF onLoad = \"StartMove()\">",
        "<center>",
        "<img id=\"MyPic\" src=\"",
        fields.picture,
        "\" style=\"position:relative;top:",
        fields.top,
        ";left:",
        fields.left,
        ";\">",
        "</center></BODY></HTML>",
    });
}

std::string framePage(const FrameFields& fields) {
    std::string page = endedLines({
        "<HTML><HEAD>",
        std::string("<FRAMESET ") + (fields.split == FrameSplit::Cols ? "COLS =" : "ROWS =") +
            fields.firstShare + "%,*>",
        "<FRAME SRC =" + fields.firstSource,
    });
    // Line 4 ends the first frame tag; the second frame tag follows on the same line, written by the
    // second-frame-tag operation with the caret at the end of the line.
    if (fields.noResize)
        page += " NORESIZE ";
    switch (fields.scrolling) {
    case FrameScrolling::Yes:
        page += "SCROLLING = YES";
        break;
    case FrameScrolling::No:
        page += "SCROLLING = NO";
        break;
    case FrameScrolling::Auto:
        page += "SCROLLING = AUTO";
        break;
    }
    page += ">";
    // Marks the spot just after the first frame tag's ">", before the break that precedes
    // </FRAMESET>, where the second frame tag is inserted once the tail is in place.
    const std::size_t endOfLine4 = page.size();
    // The page's last line, "</HEAD></HTML>", gets no line end.
    page += std::string(kLineEnd) + "</FRAMESET>" + kLineEnd + "</HEAD></HTML>";
    page.insert(endOfLine4, joined(secondFrameTag(fields)));
    return page;
}

// The caption line comes from applicationCaption, the same text saving looks for. Exactly five
// lines must stay ahead of it so that it remains at index kApplicationCaptionLine. The body holds
// four empty lines.
std::string applicationPage(const ApplicationFields& fields) {
    // The application tag opened on line 2 closes at the end of line 14.
    return endedLines({
        "<HTML><HEAD><TITLE>Created with Halvorn Software's Scrivly Ver.2</TITLE>",
        "  <HTA:APPLICATION ID=\"" + fields.id + "\"",
        "  APPLICATIONNAME=\"" + fields.name + "\"",
        "  BORDER=\"" + fields.border + "\"",
        "  BORDERSTYLE=\"" + fields.borderStyle + "\"",
        std::string(applicationCaption(fields.caption)),
        "  ICON=\"" + fields.icon + "\"",
        yesOrNo("MAXIMIZEBUTTON", fields.maximizeButton),
        yesOrNo("MINIMIZEBUTTON", fields.minimizeButton),
        yesOrNo("SHOWINTASKBAR", fields.showInTaskbar),
        yesOrNo("SINGLEINSTANCE", fields.singleInstance),
        yesOrNo("SYSMENU", fields.systemMenu),
        "  VERSION=\"" + fields.version + "\"",
        "  WINDOWSTATE=\"" + fields.windowState + "\"></HEAD>",
        "<BODY>",
        "",
        "",
        "",
        "",
        "</BODY></HTML>",
    });
}

std::string remoteWindowPage(const RemoteWindowFields& fields) {
    // While the picture field still holds kPlaceholderPicture, the link shows the message text;
    // any other picture value becomes an image tag instead.
    const std::string linkContent =
        fields.picture == kPlaceholderPicture ? fields.message : "<IMG SRC=\"" + fields.picture + "\">";
    // With width "300" and height "200", the window features read "width=300,height=200". The
    // closing tags follow the last ended line, so the page ends without a line end.
    return endedLines({
               "<HTML><HEAD>",
               "<SCRIPT LANGUAGE = \"JavaScript\">",
               "<!--",
               "function makeRemote(){ remote = window.open(\"\",\"remotewin\",\"width=" + fields.width +
                   ",height=" + fields.height + "\");",
               "remote.location.href = \"" + fields.address + "\";",
               "if (remote.opener == null) remote.opener = window;remote.opener.name = \"opener\";}",
               "//--></SCRIPT>",
               "</HEAD><BODY>",
               "<A HREF = \"javascript:makeRemote()\">" + linkContent + "</A>",
           }) +
           "</BODY></HTML>";
}

std::string clickTextPage(const ClickTextFields& fields) {
    // A single line with no line ends; each field value is placed into the script or the markup as
    // it stands.
    return "<HTML><HEAD>"
           "<SCRIPT LANGUAGE=\"JScript\">"
           "function changeMe(){document.all.MyHeading.style.color = \"" +
           fields.colour + "\";" + "    document.all.MyText.innerText = \"" + fields.textAfter +
           "\";}</SCRIPT><BODY onclick=\"changeMe()\">" + "<H3 ID=MyHeading>" + fields.heading +
           "</H3><P ID=MyText>" + fields.textBefore + "</P></BODY></HTML>";
}

// Comparisons are exact, so "SW" matches only the page-switch kind and never the start of
// "SWtext". Any text naming no kind yields nothing.
std::optional<ExamplePage> examplePage(std::string_view kind, const ExamplePageFields& fields) {
    if (kind == kScrollDownKind)
        return ExamplePage{scrollDownPage()};
    if (kind == kMouseOverFrameworkKind)
        return ExamplePage{mouseOverFrameworkPage()};
    if (kind == kPageSwitchKind)
        return ExamplePage{pageSwitchPage(fields.pageSwitch)};
    if (kind == kMovingPictureKind)
        return ExamplePage{movingPicturePage(fields.movingPicture)};
    if (kind == kFrameKind)
        return ExamplePage{framePage(fields.frames)};
    if (kind == kApplicationKind)
        return ExamplePage{applicationPage(fields.application)};
    // The only page that asks for the link picture field to be reset.
    if (kind == kRemoteWindowKind)
        return ExamplePage{remoteWindowPage(fields.remoteWindow), true};
    if (kind == kClickTextKind)
        return ExamplePage{clickTextPage(fields.clickText)};
    return std::nullopt;
}

} // namespace pagewick
