// Made by kaplan_meier_reference.R from R's survival::survfit and survival::survdiff; do
// not edit by hand.
#pragma once

namespace corvana::prueba::referencia_kaplan_meier {

// The arrays of a prefix run in parallel: index i of each describes the same row. This set holds
// one group with the times 1, 2, 2, 3, whose second record at time 2 is censored.
inline constexpr int UnoGrupo[3] = {0, 0, 0};
// The position, in time order within the group, of the last record that leaves at that time. At
// time 2 a death and a censoring leave as records 2 and 3, so the row carries 3.
inline constexpr int UnoCaso[3] = {1, 3, 4};
inline constexpr int UnoTiempo[3] = {1, 2, 3};
// Those at risk just before the deaths: 4, then 3, then 1, because the death and the censoring at
// time 2 both leave after that row.
inline constexpr int UnoExpuestos[3] = {4, 3, 1};
inline constexpr int UnoMuertos[3] = {1, 1, 1};
// The running product of 1 - deaths / at risk: 3/4 = 0.75, times 2/3 = 0.5, times 0/1 = 0.
inline constexpr double UnoSobrevida[3] = {0.75, 0.5, 0};
inline constexpr double UnoErrorEstandar[3] = {0.1875, 0.204124145231932, 0};

inline constexpr double DosTiempos[20] = {2, 3, 3, 5, 6, 7, 8, 9, 10, 12, 1, 2, 2, 3, 4, 4, 5, 6, 7, 8};
// Code 1 is a death and code 2 a censoring. The codes pair by position with the times and the
// group numbers.
inline constexpr double DosCodigos[20] = {1, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 1, 1, 2, 1, 1, 1, 2, 1, 1};
inline constexpr int DosGrupos[20] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
// Result rows number the groups from 0, whereas the input records in DosGrupos number them from 1.
inline constexpr int DosGrupo[13] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1};
inline constexpr int DosCaso[13] = {1, 3, 4, 5, 7, 8, 10, 1, 3, 6, 7, 9, 10};
// Times with deaths only, first group first. The first group has no row at 7 or 10, where its
// records are censored, yet those records still lower the number at risk in later rows.
inline constexpr int DosTiempo[13] = {2, 3, 5, 6, 8, 9, 12, 1, 2, 4, 5, 7, 8};
inline constexpr int DosExpuestos[13] = {10, 9, 7, 6, 4, 3, 1, 10, 9, 6, 4, 2, 1};
inline constexpr int DosMuertos[13] = {1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1};
inline constexpr double DosSobrevida[13] = {0.9, 0.8, 0.685714285714286, 0.571428571428571, 0.428571428571429, 0.285714285714286, 0, 0.9, 0.7, 0.466666666666667, 0.35, 0.175, 0};
inline constexpr double DosErrorEstandar[13] = {0.09, 0.119256958799989, 0.145296949951262, 0.152720709664243, 0.161984774146812, 0.139414296135505, 0, 0.09, 0.127801930084539, 0.139133118599987, 0.141089510595225, 0.11239578506332, 0};
// The sums of DosMuertos within each group: seven single deaths, and 1 + 2 + 2 + 1 + 1 + 1 = 8.
inline constexpr double DosObservadas[2] = {7, 8};
// At each death time the deaths of both groups are shared out by the numbers at risk. Time 1 has
// one death among 10 + 10 records, giving 0.5 to each group. The total equals the 15 observed
// deaths.
inline constexpr double DosEsperadas[2] = {9.97205009902378, 5.02794990097622};
// The sum of (O - E)^2 / E: 2.97205^2 / 9.97205 + 2.97205^2 / 5.02795 = 0.8858 + 1.7568.
inline constexpr double DosChi = 2.64257984035322;
inline constexpr double DosP = 0.104034481875092;
// survdiff's own statistic, which divides by a variance instead of the expected counts. It serves
// only to show that it differs from DosChi.
inline constexpr double DosChisqDeSurvdiff = 3.27227800035239;

inline constexpr double EmpatesTiempos[17] = {1, 1, 2, 2, 2, 3, 3, 4, 1, 1, 2, 2, 3, 3, 3, 4, 4};
inline constexpr double EmpatesCodigos[17] = {1, 2, 1, 1, 2, 1, 2, 1, 1, 1, 2, 1, 1, 2, 2, 1, 2};
inline constexpr int EmpatesGrupos[17] = {1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2};
inline constexpr int EmpatesGrupo[8] = {0, 0, 0, 0, 1, 1, 1, 1};
inline constexpr int EmpatesCaso[8] = {2, 5, 7, 8, 2, 4, 7, 9};
inline constexpr int EmpatesTiempo[8] = {1, 2, 3, 4, 1, 2, 3, 4};
// A record censored at a death time still counts as at risk there: 8 at time 1, then 6 once a
// death and a censoring have left.
inline constexpr int EmpatesExpuestos[8] = {8, 6, 3, 1, 9, 7, 5, 2};
inline constexpr int EmpatesMuertos[8] = {1, 2, 1, 1, 2, 1, 1, 1};
inline constexpr double EmpatesSobrevida[8] = {0.875, 0.583333333333333, 0.388888888888889, 0, 0.777777777777778, 0.666666666666667, 0.533333333333333, 0.266666666666667};
inline constexpr double EmpatesErrorEstandar[8] = {0.109375, 0.15372183070263, 0.175519348248308, 0, 0.122215986871749, 0.145478593490662, 0.162936024709541, 0.161474685551866};
inline constexpr double EmpatesObservadas[2] = {5, 5};
inline constexpr double EmpatesEsperadas[2] = {4.2130467571644, 5.7869532428356};
inline constexpr double EmpatesChi = 0.25401046308246;
inline constexpr double EmpatesP = 0.614265237022064;
inline constexpr double EmpatesChisqDeSurvdiff = 0.326066976947194;

// Forty records per group, not sorted by time, so this set also depends on the calculation putting
// them in order.
inline constexpr double TresTiempos[120] = {9, 15, 6, 10, 5, 15, 8, 7, 9, 7, 11, 6, 11, 8, 12, 6, 8, 3, 7, 5, 6, 17, 7, 10, 9, 11, 8, 9, 6, 10, 8, 5, 5, 11, 6, 10, 3, 6, 10, 8, 6, 13, 8, 13, 11, 13, 14, 15, 10, 13, 12, 11, 18, 15, 10, 11, 9, 9, 7, 14, 4, 12, 7, 9, 10, 9, 9, 11, 13, 3, 10, 7, 17, 18, 9, 14, 14, 10, 10, 11, 10, 15, 18, 14, 11, 21, 8, 14, 21, 14, 12, 14, 20, 24, 12, 9, 19, 18, 12, 11, 20, 15, 17, 13, 20, 13, 18, 11, 12, 16, 10, 12, 12, 16, 20, 20, 10, 12, 17, 20};
inline constexpr double TresCodigos[120] = {2, 2, 1, 2, 1, 1, 1, 1, 1, 2, 1, 2, 1, 2, 2, 2, 1, 2, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 2, 2, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 2, 1, 1, 1, 2, 1, 2, 2, 1, 1, 2, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 2, 2, 1, 2, 1, 1, 2, 1, 2, 1, 2, 1, 1, 2, 1, 2, 1, 1, 1, 1, 2, 1, 1, 1, 2, 1, 1, 2, 1, 1, 1, 1, 1, 1, 2, 1, 1, 2, 2, 2, 1, 1, 2, 2, 2, 1, 1, 1, 1, 1, 2};
inline constexpr int TresGrupos[120] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
inline constexpr int TresGrupo[34] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
inline constexpr int TresCaso[34] = {2, 6, 13, 17, 23, 27, 32, 36, 39, 2, 3, 6, 7, 13, 19, 24, 26, 31, 35, 37, 40, 1, 2, 5, 8, 15, 17, 21, 23, 25, 27, 30, 37, 39};
inline constexpr int TresTiempo[34] = {3, 5, 6, 7, 8, 9, 10, 11, 15, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21};
// The second group starts at 39 rather than 40: its record censored at time 3 has left before its
// first death at 4.
inline constexpr int TresExpuestos[34] = {40, 38, 34, 27, 23, 17, 13, 8, 3, 39, 38, 37, 34, 33, 27, 21, 16, 14, 9, 5, 2, 40, 39, 38, 35, 32, 25, 23, 19, 17, 15, 13, 9, 3};
inline constexpr int TresMuertos[34] = {1, 3, 4, 3, 5, 3, 3, 4, 1, 1, 1, 2, 1, 5, 4, 3, 1, 4, 2, 1, 1, 1, 1, 3, 1, 4, 1, 3, 2, 1, 2, 1, 5, 2};
inline constexpr double TresSobrevida[34] = {0.975, 0.898026315789474, 0.792376160990712, 0.704334365325077, 0.551218198950061, 0.453944399135344, 0.34918799933488, 0.17459399966744, 0.116395999778293, 0.974358974358974, 0.948717948717949, 0.897435897435897, 0.8710407239819, 0.739064856711915, 0.629573766828669, 0.539634657281716, 0.505907491201609, 0.361362493715435, 0.281059717334227, 0.224847773867382, 0.112423886933691, 0.975, 0.95, 0.875, 0.85, 0.74375, 0.714, 0.620869565217391, 0.555514874141876, 0.522837528604119, 0.45312585812357, 0.418270022883295, 0.185897787948131, 0.0619659293160437};
inline constexpr double TresErrorEstandar[34] = {0.024375, 0.0465201729052377, 0.0619199434547714, 0.0737050798801288, 0.0769976106022342, 0.0813573200652584, 0.0781295656374137, 0.056081307634886, 0.0631693290854889, 0.0249835634451019, 0.0348520246919409, 0.0472498318647256, 0.0536445114933584, 0.0657191396095522, 0.073742118330422, 0.0798990282342375, 0.0889027619832315, 0.0771802652783467, 0.0794371692179326, 0.0885313505137013, 0.0748938922459704, 0.024375, 0.0340154565168731, 0.0501846917841854, 0.0556455620101781, 0.0665554963488237, 0.0763679660590748, 0.0797132980340767, 0.084966456709602, 0.087594216442056, 0.0865200797935623, 0.0884801369088111, 0.0559103788018728, 0.0346498729351057};
inline constexpr double TresObservadas[3] = {27, 26, 27};
inline constexpr double TresEsperadas[3] = {12.2700302697264, 22.9588218880688, 44.7711478422047};
inline constexpr double TresChi = 25.1398837961837;
// With three groups there are 2 degrees of freedom, where the upper tail is exp(-chi / 2):
// exp(-12.56994) = 3.4749e-06.
inline constexpr double TresP = 3.47491027963276e-06;
inline constexpr double TresChisqDeSurvdiff = 31.1406491894578;

}  // namespace corvana::prueba::referencia_kaplan_meier
