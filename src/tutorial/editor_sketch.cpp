/*
 * Paints a scaled-down picture of the editor window into a QImage, with one Spot highlighted.
 * Every part is drawn in fixed coordinates of a 648 by 464 layout, and drawEditorSketch scales the
 * painter so that this layout fills the requested size. It draws the outer frame, caption and
 * menu, toolbar, text area, tag toolbar and tab pages in that order, then the mark last so it lies
 * on top. The rectangle constants are shared between drawing and marking, which keeps each mark
 * over the part it names. drawRaised and drawSunken leave the painter's pen and brush changed, so
 * each drawer sets its own before it draws.
 */
#include "tutorial/editor_sketch.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace pagewick::tutorial {

namespace {

// The drawing is made in the editor's own pixels at its smallest layout and scaled down.
constexpr qreal kWidth = 648;
constexpr qreal kHeight = 464;
constexpr qreal kContentTop = 48; // below the caption and the menu bar

const QColor kSilver(0xc0, 0xc0, 0xc0);
const QColor kShadow(0x80, 0x80, 0x80);
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kTextAreaBlue(0x00, 0x00, 0xe0);
// Used only for highlights; markArea fills with it at alpha 60 out of 255.
const QColor kMark(0xff, 0x8c, 0x00);

// left is an offset from kToolbar's left edge, not an absolute coordinate.
struct ToolButton {
    qreal left;
    qreal width;
};

// The thirteen picture buttons of the toolbar, left to right.
constexpr std::array<ToolButton, 13> kToolButtons{{
    {0, 33},
    {32, 33},
    {64, 33},
    {96, 33},
    {128, 33},
    {160, 33},
    {192, 33},
    {224, 33},
    {256, 33},
    {288, 33},
    {320, 35},
    {352, 33},
    {384, 41},
}};
// Indices into kToolButtons. drawToolbar and drawMark pick these buttons by index, so reordering
// kToolButtons means updating these values.
constexpr int kSaveButton = 2;
constexpr int kHelpButton = 11;
constexpr int kBrowserButton = 12;

const QRectF kCaption(0, 0, kWidth, 24);
const QRectF kMenuBar(0, 24, kWidth, 22);
const QRectF kFileMenu(12, 28, 34, 14);
const QRectF kFileDropDown(8, 44, 92, 150); // the open "File" menu
// The last button ends at 384 + 41 = 425, exactly the toolbar's width.
const QRectF kToolbar(8, kContentTop, 425, 25);
const QRectF kTextArea(8, kContentTop + 24, 425, 385);
const QRectF kTagToolbar(432, kContentTop, 201, 129);
const QRectF kTabPages(432, kContentTop + 128, 201, 281);

// index must lie in 0 to 12, because the array access is unchecked. For index 12 this gives left 8
// + 384 = 392 and width 41.
QRectF toolButtonRect(int index) {
    const ToolButton& button = kToolButtons[static_cast<std::size_t>(index)];
    return {kToolbar.left() + button.left, kToolbar.top(), button.width, kToolbar.height()};
}

// The white edges go top and left and the shadow edges go bottom and right. Each line is 2 wide
// and centred on the rectangle's edge. The painter is left with the shadow pen and no brush.
void drawRaised(QPainter& p, const QRectF& r, const QColor& face) {
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawRect(r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QPen(kShadow, 2));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// A single shadow outline around the filled face; the pen and brush stay set afterwards.
void drawSunken(QPainter& p, const QRectF& r, const QColor& face) {
    p.setPen(QPen(kShadow, 2));
    p.setBrush(face);
    p.drawRect(r);
}

void drawCaptionAndMenu(QPainter& p) {
    // The gradient runs from the left edge to the right edge of the caption band.
    QLinearGradient caption(kCaption.topLeft(), kCaption.topRight());
    caption.setColorAt(0, kNavy);
    caption.setColorAt(1, QColor(0x10, 0x84, 0xd0));
    p.fillRect(kCaption, caption);
    p.fillRect(QRectF(10, 8, 230, 8), Qt::white); // the caption text
    for (int i = 0; i < 3; ++i) {
        // The three caption buttons start at x = 582, 602 and 622, each 16 wide.
        drawRaised(p, QRectF(kWidth - 66 + i * 20, 4, 16, 16), kSilver);
    }
    p.fillRect(kMenuBar, kSilver);
    // "File", "Edit", "Text Area2", "Parts", "Program"
    const std::array<std::pair<qreal, qreal>, 5> words{{{12, 32}, {62, 32}, {112, 84}, {214, 44}, {276, 62}}};
    for (const auto& [left, width] : words) {
        p.fillRect(QRectF(left, 32, width, 6), QColor(0x30, 0x30, 0x30));
    }
}

void drawToolbar(QPainter& p) {
    p.fillRect(kToolbar, kSilver);
    for (int i = 0; i < static_cast<int>(kToolButtons.size()); ++i) {
        // The inset of 1 on each side separates neighbours that share one unit. For example,
        // button 0 spans 8 to 41 and is drawn from 9 to 40.
        const QRectF r = toolButtonRect(i).adjusted(1, 1, -1, -1);
        drawRaised(p, r, kSilver);
        const QPointF c = r.center();
        p.setPen(Qt::NoPen);
        // Only the browser, help and save buttons get distinct pictures; every other button gets a
        // plain grey square.
        if (i == kBrowserButton) {
            p.setBrush(QColor(0x20, 0x60, 0xe0));
            p.drawEllipse(c, 9, 9);
            p.setBrush(QColor(0x30, 0xb0, 0x30));
            p.drawEllipse(c + QPointF(-2, -2), 4, 5);
        } else if (i == kHelpButton) {
            p.setBrush(QColor(0x20, 0x50, 0xc0));
            p.drawEllipse(c, 9, 9);
            p.fillRect(QRectF(c.x() - 1.5, c.y() - 5, 3, 7), Qt::white);
        } else if (i == kSaveButton) {
            p.fillRect(QRectF(c.x() - 8, c.y() - 8, 16, 16), QColor(0x20, 0x40, 0xa0));
            p.fillRect(QRectF(c.x() - 5, c.y() + 1, 10, 6), Qt::white);
        } else {
            p.fillRect(QRectF(c.x() - 6, c.y() - 6, 12, 12), QColor(0x70, 0x70, 0x70));
        }
    }
}

void drawTextArea(QPainter& p) {
    drawSunken(p, kTextArea, kTextAreaBlue);
    // a few lines of white text
    const std::array<qreal, 7> lines{180, 120, 260, 90, 220, 150, 60};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        p.fillRect(
            QRectF(kTextArea.left() + 12, kTextArea.top() + 14 + static_cast<qreal>(i) * 20, lines[i], 7),
            QColor(0xe8, 0xe8, 0xff));
    }
}

void drawTagToolbar(QPainter& p) {
    p.fillRect(kTagToolbar, kSilver);
    // five rows of small buttons; widths in fifths of the row (the second row holds the title field)
    const std::array<std::array<int, 5>, 5> rows{{
        {3, 1, 1, 0, 0},
        {3, 1, 1, 0, 0},
        {1, 1, 1, 1, 1},
        {1, 1, 1, 1, 1},
        {1, 1, 1, 2, 0},
    }};
    // (201 - 10) / 5 = 38.2 units per fifth, so a span of 3 is 114.6 wide.
    const qreal cell = (kTagToolbar.width() - 10) / 5;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        qreal left = kTagToolbar.left() + 5;
        // Rows are 24 apart, so the fifth row starts 4 + 4 * 24 = 100 below the band's top.
        const qreal top = kTagToolbar.top() + 4 + static_cast<qreal>(row) * 24;
        for (std::size_t col = 0; col < rows[row].size(); ++col) {
            // A zero marks no cell. The spans of each row add up to 5, as in {3, 1, 1, 0, 0}.
            const int span = rows[row][col];
            if (span == 0) {
                continue;
            }
            const QRectF r(left, top, cell * span, 22);
            // The special cells are chosen by row and column index, so a change to rows must be
            // matched here.
            if (row == 1 && col == 0) {
                drawSunken(p, r.adjusted(1, 2, -1, -2), kTextAreaBlue); // the page title field
            } else if (row == 2 && col == 0) { // "Colors": a pale yellow caption on a navy face
                drawRaised(p, r.adjusted(1, 1, -1, -1), kNavy);
                p.fillRect(QRectF(r.center().x() - 8, r.center().y() - 3, 16, 6), QColor(0xff, 0xff, 0x80));
            } else {
                drawRaised(p, r.adjusted(1, 1, -1, -1), kSilver);
                p.fillRect(QRectF(r.center().x() - 8, r.center().y() - 3, 16, 6), QColor(0x30, 0x30, 0x30));
            }
            left += cell * span;
        }
    }
}

// The controls of the HTML tab page, where they stand on it.
enum class Kind { Button, Field, Label, Radio };
// at is relative to the HTML page's top-left corner; drawTabPages translates it onto the sketch.
struct PageControl {
    Kind kind;
    QRectF at;
};
// Coordinates lie within the 197 by 254 page drawn in drawTabPages.
constexpr std::array<PageControl, 23> kHtmlPage{{
    {Kind::Button, {4, 6, 57, 21}},     {Kind::Field, {66, 6, 123, 21}},   {Kind::Label, {66, 33, 34, 16}},
    {Kind::Field, {100, 30, 28, 21}},   {Kind::Label, {132, 33, 30, 16}},  {Kind::Field, {162, 30, 27, 21}},
    {Kind::Button, {4, 60, 57, 21}},    {Kind::Field, {66, 60, 123, 21}},  {Kind::Field, {66, 84, 123, 21}},
    {Kind::Button, {4, 114, 57, 21}},   {Kind::Field, {66, 114, 38, 21}},  {Kind::Field, {108, 114, 38, 21}},
    {Kind::Field, {150, 114, 39, 21}},  {Kind::Button, {4, 140, 57, 21}},  {Kind::Field, {66, 140, 38, 21}},
    {Kind::Button, {108, 140, 81, 21}}, {Kind::Button, {4, 172, 57, 54}},  {Kind::Button, {66, 172, 53, 21}},
    {Kind::Radio, {124, 174, 20, 17}},  {Kind::Radio, {146, 174, 20, 17}}, {Kind::Radio, {168, 174, 20, 17}},
    {Kind::Button, {66, 205, 53, 21}},  {Kind::Field, {124, 205, 65, 21}},
}};

void drawTabPages(QPainter& p) {
    p.fillRect(kTabPages, kSilver);
    // the tab row with its arrow buttons: "HTML" in front, "FORMS" and part of "Frames / Sound" behind
    const qreal tabTop = kTabPages.top() + 2;
    // The three tab widths add up to 168, so the tabs end at 170 of the 201-wide band and leave
    // room for the arrow buttons.
    const std::array<qreal, 3> tabs{46, 56, 66};
    qreal left = kTabPages.left() + 2;
    for (qreal width : tabs) {
        drawRaised(p, QRectF(left, tabTop, width, 22),
                   left == kTabPages.left() + 2 ? kSilver : kSilver.darker(110));
        p.fillRect(QRectF(left + 10, tabTop + 9, width - 20, 5), QColor(0x30, 0x30, 0x30));
        left += width;
    }
    drawRaised(p, QRectF(kTabPages.right() - 34, tabTop + 2, 16, 18), kSilver);
    drawRaised(p, QRectF(kTabPages.right() - 17, tabTop + 2, 16, 18), kSilver);
    // the HTML page as it is laid out
    const QPointF page(kTabPages.left() + 2, kTabPages.top() + 25);
    drawRaised(p, QRectF(page, QSizeF(197, 254)), kSilver);
    for (const PageControl& control : kHtmlPage) {
        const QRectF r = control.at.translated(page);
        switch (control.kind) {
        case Kind::Button:
            drawRaised(p, r.adjusted(1, 1, -1, -1), kSilver);
            p.fillRect(QRectF(r.center().x() - r.width() / 4, r.center().y() - 2.5, r.width() / 2, 5),
                       QColor(0x30, 0x30, 0x30));
            break;
        case Kind::Field:
            drawSunken(p, r.adjusted(1, 1, -1, -1), Qt::white);
            // The placeholder bar is capped at 40 units. A 28-wide field gets a 16-wide bar.
            p.fillRect(QRectF(r.left() + 5, r.center().y() - 2.5, std::min(r.width() - 12, 40.0), 5),
                       QColor(0x60, 0x60, 0x60));
            break;
        case Kind::Label:
            p.fillRect(QRectF(r.left() + 1, r.center().y() - 2.5, r.width() - 6, 5),
                       QColor(0x30, 0x30, 0x30));
            break;
        case Kind::Radio:
            p.setPen(QPen(kShadow, 1.5));
            p.setBrush(Qt::white);
            // A circle of radius 6, centred 8 in from the control's left edge.
            p.drawEllipse(QPointF(r.left() + 8, r.center().y()), 6, 6);
            break;
        }
    }
}

// Grows the area by 4 on each side and draws a translucent fill with a 10-wide outline, so the
// marked part stays visible underneath.
void markArea(QPainter& p, const QRectF& area) {
    QColor fill = kMark;
    fill.setAlpha(60);
    p.setBrush(fill);
    p.setPen(QPen(kMark, 10));
    p.drawRoundedRect(area.adjusted(-4, -4, 4, 4), 10, 10);
}

// The circle's radius is 36 whatever the button's size, so it reaches well past the button.
void markButton(QPainter& p, const QRectF& button) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kMark, 10));
    p.drawEllipse(button.center(), 36, 36);
}

// Drawn only for the FileMenu spot: a navy highlight behind the "File" word, then the open menu
// over the sketch.
void drawFileDropDown(QPainter& p) {
    p.fillRect(kFileMenu.adjusted(-4, -2, 4, 2), kNavy);
    p.fillRect(QRectF(kFileMenu.left(), 32, 32, 6), Qt::white);
    p.setPen(QPen(kShadow, 2));
    p.setBrush(Qt::white);
    p.drawRect(kFileDropDown);
    // New, Open, Save, Save As, separator, Printer Setup, Print, separator, Exit
    const std::array<qreal, 9> items{30, 36, 32, 52, 0, 76, 34, 0, 28};
    qreal top = kFileDropDown.top() + 10;
    for (qreal width : items) {
        if (width == 0) {
            p.fillRect(QRectF(kFileDropDown.left() + 6, top + 2, kFileDropDown.width() - 12, 2), kShadow);
            top += 8;
        } else {
            p.fillRect(QRectF(kFileDropDown.left() + 12, top, width, 6), QColor(0x30, 0x30, 0x30));
            top += 18;
        }
    }
}

void drawMark(QPainter& p, Spot spot) {
    switch (spot) {
    // No mark at all.
    case Spot::WholeWindow:
        break;
    case Spot::TextArea:
        markArea(p, kTextArea);
        break;
    case Spot::TagToolbar:
        markArea(p, kTagToolbar);
        break;
    case Spot::TabPages:
        markArea(p, kTabPages);
        break;
    case Spot::BrowserButton:
        markButton(p, toolButtonRect(kBrowserButton));
        break;
    case Spot::FileMenu:
        drawFileDropDown(p);
        // The mark covers both the menu word and its open list.
        markArea(p, kFileDropDown.united(kFileMenu));
        break;
    case Spot::HelpButton:
        markButton(p, toolButtonRect(kHelpButton));
        break;
    }
}

} // namespace

int editorSketchHeight(int width) {
    // Rounded to whole pixels. A width of 168 gives 168 * 464 / 648 = 120.3, which rounds to 120.
    return qRound(width * kHeight / kWidth);
}

QImage drawEditorSketch(Spot spot, int width, qreal dpr) {
    // Size in device pixels. Width 168 at dpr 2 gives 336 by 240.
    const QSize size(qRound(width * dpr), qRound(editorSketchHeight(width) * dpr));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // Pixels the drawing leaves uncovered stay transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Each axis is scaled separately, so rounding in the size can stretch the layout very
    // slightly.
    p.scale(size.width() / kWidth, size.height() / kHeight);

    p.setPen(QPen(kShadow, 4));
    p.setBrush(kSilver);
    // Half of the 4-wide frame pen falls outside the image and is clipped.
    p.drawRect(QRectF(0, 0, kWidth, kHeight));
    drawCaptionAndMenu(p);
    drawToolbar(p);
    drawTextArea(p);
    drawTagToolbar(p);
    drawTabPages(p);
    drawMark(p, spot);
    p.end();
    // The ratio is set only after painting, so the image reports the logical size of width by
    // editorSketchHeight(width).
    image.setDevicePixelRatio(dpr);
    return image;
}

} // namespace pagewick::tutorial
