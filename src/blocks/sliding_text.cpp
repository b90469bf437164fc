/*
 * slidingMarquee builds a one-pass sliding MARQUEE element as a list of text pieces. The speed is
 * either a precise number typed as text or one of three presets. The direction closes the opening
 * tag. The text is then wrapped in a font colour, an optional bulleted list and an optional
 * heading, in that order.
 */
#include "blocks/sliding_text.h"

namespace pagewick {

namespace {

std::string speedAndAttributes(MarqueeSpeed speed) {
    switch (speed) {
    case MarqueeSpeed::Slow:
        // The presets set SCROLLAMOUNT to 5, 20 or 40. All three share the same delay and
        // behaviour and end with "direction=", which direction() completes along with the tag's
        // closing ">".
        return "5 SCROLLDELAY=20 behavior=slide direction=";
    case MarqueeSpeed::Medium:
        return "20 SCROLLDELAY=20 behavior=slide direction=";
    case MarqueeSpeed::Fast:
        return "40 SCROLLDELAY=20 behavior=slide direction=";
    }
    return {};
}

std::string direction(MarqueeDirection direction) {
    switch (direction) {
    case MarqueeDirection::Left:
        return "left>";
    case MarqueeDirection::Right:
        return "right>";
    case MarqueeDirection::Up:
        return "up>";
    case MarqueeDirection::Down:
        return "down>";
    }
    return {};
}

} // namespace

std::vector<std::string> preciseSpeedEntries() {
    std::vector<std::string> entries;
    // The list holds 50 entries, the numbers 1 to 50 as text.
    for (int speed = 1; speed <= 50; ++speed)
        entries.push_back(std::to_string(speed));
    return entries;
}

Pieces slidingMarquee(const MarqueeFields& fields) {
    Pieces pieces{"<MARQUEE loop=1 SCROLLAMOUNT="};
    // A precise speed, when one is set, takes the place of the preset. Its text goes in as it is,
    // followed by the same attributes the presets use.
    if (fields.preciseSpeed) {
        pieces.push_back(*fields.preciseSpeed);
        pieces.push_back(" SCROLLDELAY=20 behavior=slide direction=");
    } else {
        pieces.push_back(speedAndAttributes(fields.speed));
    }
    pieces.push_back(direction(fields.direction));
    // The colour is the hex text as given, placed inside quotes.
    pieces.insert(pieces.end(), {"<FONT COLOR = \"", fields.fontHex, "\">"});
    if (fields.bullet)
        pieces.insert(pieces.end(), {"<UL TYPE = ", *fields.bullet, "><LI>"});
    if (fields.heading)
        pieces.insert(pieces.end(), {"<", *fields.heading, ">"});
    pieces.push_back(fields.text);
    if (fields.bullet)
        pieces.push_back("</UL>");
    if (fields.heading)
        pieces.insert(pieces.end(), {"</", *fields.heading, ">"});
    pieces.push_back("</MARQUEE>");
    return pieces;
}

} // namespace pagewick
