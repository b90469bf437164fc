// The document's bytes as text and back: every file, whatever its bytes, is written back byte for byte
// in the encoding it was read in, and text written in a Unicode encoding reads back as itself.

#include "fuzz_check.h"
#include "text/codec.h"

#include <cstdint>
#include <string>
#include <string_view>

using namespace pagewick;
using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const DecodedText text = decodeBytes(bytes);
    require(isValidUtf8(text.utf8), "decoded text is valid UTF-8");
    require(encodeText(text.utf8, text.encoding) == EncodedText{std::string(bytes), 0},
            "a file is written back byte for byte");

    for (const Encoding encoding : {Encoding::Utf8WithBom, Encoding::Utf16Le, Encoding::Utf16Be}) {
        const EncodedText encoded = encodeText(text.utf8, encoding);
        require(encoded.characterReferences == 0, "Unicode holds every character");
        require(decodeBytes(encoded.bytes) == DecodedText{text.utf8, encoding}, "Unicode text reads back");
    }
    // Written as 8-bit text, the text reads back as itself with references for what did not fit.
    const EncodedText eightBit = encodeText(text.utf8, Encoding::EightBit);
    require((eightBit.characterReferences == 0) == utf8ToEightBit(text.utf8).has_value(),
            "references exactly where 8-bit text cannot hold the text");
    if (eightBit.characterReferences == 0)
        require(eightBitToUtf8(eightBit.bytes) == text.utf8, "8-bit text reads back");
    return 0;
}
