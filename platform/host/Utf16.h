// Text conversion between the game's UTF-8 and the host's UTF-16 strings.
#pragma once

#include <string>
#include <string_view>

namespace host {

// UTF-8 to UTF-16. Each ill-formed piece (a stray continuation byte, a cut-off sequence, an overlong
// form, an encoded surrogate, a value above U+10FFFF) becomes one U+FFFD per maximal invalid subpart,
// so nothing invalid reaches the host and the valid text around it is kept.
std::u16string Utf8ToUtf16(std::string_view text);

// UTF-16 to UTF-8. A surrogate without its partner becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace host
