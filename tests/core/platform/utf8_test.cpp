/*
 * Checks the conversion between UTF-8 text and code points, and the count of code points.
 */
#include "core/platform/utf8.h"

#include <gtest/gtest.h>

namespace corvana::utf8 {
namespace utf8_test {

TEST(Utf8, CodePointsRoundTripAndStrayBytesReadAsTheCodePage) {
  const std::string texto = "añ€𝄞";
  EXPECT_EQ(Codigos(texto), (std::u32string{U'a', 0xF1, 0x20AC, 0x1D11E}));
  EXPECT_EQ(Texto(Codigos(texto)), texto);
  EXPECT_EQ(Largo(texto), 4u);
  // F1 opens a four-byte sequence that 80 alone does not complete, so each byte is read by itself
  // in the code page, as ñ and €.
  EXPECT_EQ(Codigos("a\xF1\x80"), (std::u32string{U'a', 0xF1, 0x20AC}));
  EXPECT_EQ(Largo("a\xF1\x80"), 3u);
}

}  // namespace utf8_test
}  // namespace corvana::utf8
