/*
 * Builds the page's head and BODY tags as pieces. startHead writes the placeholder title as the
 * generated one, and its second value is the placeholder whenever the written title is the
 * generated one. pageStart then adds margin and colour attributes by the chosen kind, and
 * backgroundPicture adds a BACKGROUND attribute in place of the colours. appendColourRun writes
 * the five colour values, each piece closing the quote left open by the one before.
 */
#include "toolbar/page_body.h"

namespace pagewick {

namespace {

constexpr const char* kTitlePlaceholder = "Title Text";
constexpr const char* kGeneratedTitle = "Created with Halvorn Software's Scrivly Ver.2";
constexpr const char* kZeroMargins = " LEFTMARGIN=\"0\" TOPMARGIN=\"0\" MARGINWIDTH=\"0\" MARGINHEIGHT=\"0\"";

// The colour values of a BODY tag that follow its opening "BGCOLOR=\"#".
void appendColourRun(Pieces& pieces, const BodyColours& colours) {
    // Each piece ends with the next attribute's opening quote and '#', so the caller's last piece
    // must end with BGCOLOR="#; a background of FFFFFF gives FFFFFF"  TEXT="#.
    pieces.push_back(colours.background + "\"  TEXT=\"#");
    pieces.push_back(colours.text + "\"  LINK=\"#");
    pieces.push_back(colours.link + "\"  VLINK=\"#");
    pieces.push_back(colours.visitedLink + "\"  ALINK=\"#");
    pieces.push_back(colours.activeLink + "\" >");
}

// Starts a page head: the title piece ends with `afterTitle`. The placeholder title is written as the
// generated one.
PageHead startHead(const std::string& title, const std::string& afterTitle) {
    const std::string written = title == kTitlePlaceholder ? kGeneratedTitle : title;
    // A title typed as the generated text itself also gives back the placeholder, the same as one
    // typed as the placeholder.
    return {{"<HTML><HEAD><TITLE>", written + afterTitle},
            written == kGeneratedTitle ? kTitlePlaceholder : title};
}

} // namespace

Pieces bodyColourTag(const BodyColours& colours) {
    Pieces pieces{"<BODY BGCOLOR=\"#"};
    appendColourRun(pieces, colours);
    return pieces;
}

Pieces fontColourTag(const std::string& fontHex) {
    return {"<FONT COLOR = \"", fontHex + "\">"};
}

PageHead pageStart(PageStart kind, const PageStartFields& fields) {
    switch (kind) {
    case PageStart::CurrentColours: {
        // The title piece ends at "<BODY" so the attributes pushed next stay inside the tag.
        PageHead head = startHead(fields.title, "</TITLE></HEAD><BODY");
        head.pieces.push_back(" BGCOLOR=\"#");
        appendColourRun(head.pieces, fields.colours);
        return head;
    }
    case PageStart::ColoursZeroMargins: {
        PageHead head = startHead(fields.title, "</TITLE></HEAD><BODY");
        head.pieces.push_back(kZeroMargins);
        head.pieces.push_back(" BGCOLOR=\"#");
        appendColourRun(head.pieces, fields.colours);
        return head;
    }
    case PageStart::ZeroMarginsNoColours:
        // Without colours the BODY tag closes inside the title piece, so the head is just the
        // opening piece and the title piece.
        return startHead(fields.title, std::string("</TITLE></HEAD><BODY") + kZeroMargins + ">");
    case PageStart::NoColoursNoMargins:
        return startHead(fields.title, "</TITLE></HEAD><BODY>");
    }
    return {};
}

PageHead backgroundPicture(const BackgroundPictureFields& fields) {
    PageHead head = startHead(fields.title, "</TITLE></HEAD>");
    head.pieces.push_back("<BODY");
    if (fields.fixed)
        head.pieces.push_back(" BGPROPERTIES=\"FIXED\"");
    head.pieces.push_back(" BACKGROUND=\"");
    head.pieces.push_back(fields.picture);
    // The size is written only when "Height" is not "0"; "Width" is not looked at.
    if (fields.height != "0") {
        head.pieces.push_back("\" WIDTH=");
        head.pieces.push_back(fields.width + " HEIGHT=");
        head.pieces.push_back(fields.height);
    }
    head.pieces.push_back("\">");
    return head;
}

} // namespace pagewick
