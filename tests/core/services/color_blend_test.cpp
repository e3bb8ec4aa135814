#include "core/services/color_blend.h"

#include <gtest/gtest.h>

namespace corvana {
namespace color_blend_test {

constexpr TColor clRed = 0x0000FF;
constexpr TColor clNavy = 0x800000;

TEST(ColorBlend, CombinarColores) {
  EXPECT_EQ(CombinarColores(clBlack, clWhite, 0.5), clBlack);
  EXPECT_EQ(CombinarColores(clWhite, clBlack, 0.5), clBlack);
  EXPECT_EQ(CombinarColores(clBlack, clBlack, 0.3), clBlack);
  // 0.5 * 255 = 127.5 rounds to even: 128; 0.5 * 128 + 0.5 * 255 = 191.5 -> 192.
  EXPECT_EQ(CombinarColores(clRed, clWhite, 0.5), 0x8080FFu);
  EXPECT_EQ(CombinarColores(clNavy, clWhite, 0.5), 0xC08080u);
  EXPECT_EQ(CombinarColores(clRed, clNavy, 1.0), clRed);
  EXPECT_EQ(CombinarColores(clRed, clNavy, 0.0), clNavy);
  // A system colour (negative) counts as white: black with it is black.
  EXPECT_EQ(CombinarColores(clBlack, 0x8000000Fu, 0.5), clBlack);
  EXPECT_EQ(CombinarColores(0xFF000005u, clRed, 0.25), 0x4040FFu);  // 63.75 -> 64
}

TEST(ColorBlend, DarkAndLight) {
  const TColor c = 0x204080;
  EXPECT_EQ(Light(c, 100), c);
  EXPECT_EQ(Light(c, 0), clWhite);
  EXPECT_EQ(Light(c, 50), 0x90A0C0u);  // 0.5 * 0x80 + 127.5 = 191.5 -> 192 = 0xC0
  EXPECT_EQ(Dark(c, 50), 0x102040u);
  EXPECT_EQ(Dark(c, 0), clBlack);
  EXPECT_EQ(Dark(c, 100), c);
  EXPECT_EQ(Dark(0x0A0B0C, 50), 0x050606u);   // 5.5 -> 6, 6 -> 6, 5 -> 5 (halves to even)
  EXPECT_EQ(Dark(0xFF80FF, 200), 0xFFFFFFu);  // a channel saturates, never spills over
}

}  // namespace color_blend_test
}  // namespace corvana
