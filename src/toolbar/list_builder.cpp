/*
 * Builds the list builder's tags. listOpening and listClosing give a list's tags from the chosen
 * kind and style. listItem and listDefinition put the opening tag first only while the marker
 * reads kListStart and always return kListDone, so the window must store the returned marker for
 * later items to skip the opening. listKindLook gives the sub-panel colours and the visibility of
 * the definition controls for each kind.
 */
#include "toolbar/list_builder.h"

namespace pagewick {

namespace {

constexpr int kWhite = 16777215;
constexpr int kGrey = 8421504;

std::string orderedType(Numbering numbering) {
    switch (numbering) {
    case Numbering::RomanNumerals:
        return "i";
    case Numbering::RomanCapitals:
        return "I";
    case Numbering::CapitalLetters:
        return "A";
    case Numbering::LowerCase:
        return "a";
    }
    return {};
}

std::string unorderedType(Bullet bullet) {
    switch (bullet) {
    case Bullet::Square:
        return "SQUARE";
    case Bullet::Disc:
        return "DISC";
    case Bullet::Circle:
        return "CIRCLE";
    }
    return {};
}

// The opening tag while the marker still reads exactly "start", nothing afterwards.
Pieces openingIfStarting(const ListItemFields& fields) {
    // The comparison is exact: "Start" or "start " writes no opening tag.
    return fields.marker == kListStart ? listOpening(fields.choice) : Pieces{};
}

} // namespace

ListKindLook listKindLook(ListKind kind) {
    switch (kind) {
    case ListKind::Ordered:
        // Ordered makes the numbering panel white and the bullet panel grey; Definition makes both
        // grey and shows the DD controls.
        return {kWhite, kGrey, false};
    case ListKind::Unordered:
        return {kGrey, kWhite, false};
    case ListKind::Definition:
        return {kGrey, kGrey, true};
    }
    return {};
}

Pieces listOpening(const ListChoice& choice) {
    switch (choice.kind) {
    case ListKind::Ordered:
        return {"<OL TYPE = " + orderedType(choice.numbering) + ">"};
    case ListKind::Unordered:
        return {"<UL TYPE = " + unorderedType(choice.bullet) + ">"};
    case ListKind::Definition:
        return {"<DL>"};
    }
    return {};
}

Pieces listClosing(ListKind kind) {
    switch (kind) {
    case ListKind::Ordered:
        return {"</OL>"};
    case ListKind::Unordered:
        return {"</UL>"};
    case ListKind::Definition:
        return {"</DL>"};
    }
    return {};
}

ListStep listItem(const ListItemFields& fields) {
    ListStep step{openingIfStarting(fields), std::string(kListDone)};
    // The item holds no closing tag, and its text is written as it stands.
    step.pieces.push_back(fields.choice.kind == ListKind::Definition ? "<DT>" : "<LI>");
    step.pieces.push_back(fields.text);
    return step;
}

ListStep listDefinition(const ListItemFields& fields) {
    ListStep step{openingIfStarting(fields), std::string(kListDone)};
    // For any other kind no DD item is written, but the opening tag and kListDone still come back,
    // so the list is started anyway.
    if (fields.choice.kind == ListKind::Definition) {
        step.pieces.push_back("<DD>");
        step.pieces.push_back(fields.text);
    }
    return step;
}

} // namespace pagewick
