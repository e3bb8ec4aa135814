// Made by contingency_statistics_reference.R from R's own functions; do not edit by hand.
#pragma once

namespace corvana::prueba::referencia_contingencia {

// The 2 x 2 table a = 10, b = 20, c = 30, d = 40; expected frequencies column by column.
inline constexpr double Esperadas2x2[] = {12, 28, 18, 42};
inline constexpr double Chi2x2 = 0.79365079365079361;
inline constexpr double PChi2x2 = 0.3729984836134872;
inline constexpr double G2x2 = 0.80434864609648349;
inline constexpr double PG2x2 = 0.3697963679298964;
inline constexpr double Cramer2x2 = 0.089087080637474794;
inline constexpr double Pearson2x2 = 0.088735650941611371;
inline constexpr double Kappa2x2 = -0.086956521739130516;
inline constexpr double Phi2x2 = -0.089087080637474794;
inline constexpr double OddsRatio2x2 = 0.66666666666666663;
inline constexpr double LIOR2x2 = 0.27657376668419009;
inline constexpr double LSOR2x2 = 1.6069652945499344;
inline constexpr double RR2x2 = 0.77777777777777779;
inline constexpr double LIRR2x2 = 0.44829909653383948;
inline constexpr double LSRR2x2 = 1.4125037552919661;
inline constexpr double McNemar2x2 = 2;
inline constexpr double PMcNemar2x2 = 0.20263875106454096;
inline constexpr double Fisher2x2 = 0.50447576985162823;

// The 3 x 4 table 3 5 2 1 / 1 6 4 3 / 2 2 7 8, the row 10 20 30 40, the column 7 3 12.
inline constexpr double Chi3x4 = 10.044823597455176;
inline constexpr double Gl3x4 = 6;
inline constexpr double PChi3x4 = 0.12277704785361641;
inline constexpr double ChiFila = 20;
inline constexpr double PChiFila = 0.00016974243555282649;
inline constexpr double ChiColumna = 5.5454545454545459;
inline constexpr double PChiColumna = 0.062491341194386492;

// McNemar for a = 80, b = 12, c = 25 and d = 83 (200 records) or 84 (201 records).
inline constexpr double PMcNemar200 = 0.047031027439516107;
inline constexpr double McNemar201 = 4.5675675675675675;
inline constexpr double PMcNemar201 = 0.032582798385612698;
inline constexpr double PMcNemarBigualC1 = 1;
inline constexpr double PMcNemarBigualC10 = 1;

// The strata (10, 20, 30, 40) and (15, 10, 5, 20), each a b c d.
inline constexpr double M2CMH2x2x2 = 1.1040054619936277;
inline constexpr double GlCMH2x2x2 = 1;
inline constexpr double PCMH2x2x2 = 0.29338875027212019;
inline constexpr double ORMH2x2x2 = 1.4285714285714286;
inline constexpr double LIORMH2x2x2 = 0.72811732237692628;
inline constexpr double LSORMH2x2x2 = 2.8028674278321017;

// The 3 x 3 strata 5 4 2 / 3 6 3 / 2 1 7 and 8 3 1 / 2 5 4 / 4 2 9.
inline constexpr double M2CMH3x3x2 = 18.654818642936686;
inline constexpr double GlCMH3x3x2 = 4;
inline constexpr double PCMH3x3x2 = 0.00091864769913558295;

}  // namespace corvana::prueba::referencia_contingencia
