// The kinds of token and the line-to-line states of the R code scanner.
#pragma once

#include <cstdint>

namespace corvana {

enum TtkTokenKind : std::uint8_t {
  tkComment,
  tkIdentifier,
  tkKey,
  tkNull,
  tkNumber,
  tkSpace,
  tkString,
  tkSymbol,
  tkNonKeyword,
  tkModifier,
  tkTrippleQuotedString,
  tkSystemDefined,
  tkHex,
  tkOct,
  tkFloat,
  tkUnknown,
};

inline constexpr int kTiposDeToken = tkUnknown + 1;

enum TRangeState : std::uint8_t {
  rsANil,
  rsComment,
  rsUnKnown,           // the normal state
  rsMultilineString,   // inside ''' ... '''
  rsMultilineString2,  // inside """ ... """
  rsMultilineString3,  // a one-quote string continued after a backslash at the line end
};

}  // namespace corvana
