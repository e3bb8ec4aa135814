// Made by roc_curves_reference.R from R's pROC::roc, pROC::coords, pROC::auc and
// wilcox.test; do not edit by hand.
#pragma once

namespace corvana::prueba::referencia_roc {

inline constexpr double DiezRespuesta[10] = {0, 0, 0, 0, 1, 1, 1, 1, 0, 1};
inline constexpr double DiezDiagnostico[10] = {1, 2, 3, 3, 3, 4, 5, 6, 2, 2};
inline constexpr double DiezCortes[4] = {2, 3, 4, 5};
inline constexpr double DiezSensibilidad[4] = {1, 0.8, 0.6, 0.4};
inline constexpr double DiezEspecificidad[4] = {0.2, 0.6, 1, 1};
inline constexpr double DiezVPPositivo[4] = {0.555555555555556, 0.666666666666667, 1, 1};
inline constexpr double DiezVPNegativo[4] = {1, 0.75, 0.714285714285714, 0.625};
inline constexpr double DiezArea = 0.84;
inline constexpr double DiezErrorEstandar = 0.134755751060124;
inline constexpr double DiezP = 0.00581654020931766;

inline constexpr double VeinteRespuesta[20] = {1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 0, 1, 1, 0, 1, 0, 0, 0, 1, 1};
inline constexpr double VeinteDiagnostico[20] = {5.2, 3.1, 4.8, 5.2, 2, 3.1, 6.7, 4.8, 3.9, 1.5, 2, 5.2, 7.1, 3.9, 4.4, 2.7, 3.1, 4.4, 6, 2};
inline constexpr double VeinteCortes[9] = {2, 2.7, 3.1, 3.9, 4.4, 4.8, 5.2, 6, 6.7};
inline constexpr double VeinteSensibilidad[9] = {1, 0.9, 0.9, 0.9, 0.8, 0.7, 0.6, 0.3, 0.2};
inline constexpr double VeinteEspecificidad[9] = {0.1, 0.3, 0.4, 0.7, 0.8, 0.9, 1, 1, 1};
inline constexpr double VeinteVPPositivo[9] = {0.526315789473684, 0.5625, 0.6, 0.75, 0.8, 0.875, 1, 1, 1};
inline constexpr double VeinteVPNegativo[9] = {1, 0.75, 0.8, 0.875, 0.8, 0.75, 0.714285714285714, 0.588235294117647, 0.555555555555556};
inline constexpr double VeinteArea = 0.875;
inline constexpr double VeinteErrorEstandar = 0.082348345460003;
inline constexpr double VeinteP = 2.63395223309981e-06;

inline constexpr double InversaRespuesta[7] = {1, 1, 1, 0, 0, 0, 0};
inline constexpr double InversaDiagnostico[7] = {1, 2, 4, 4, 5, 6, 7};
inline constexpr double InversaCortes[4] = {2, 4, 5, 6};
inline constexpr double InversaSensibilidad[4] = {0.666666666666667, 0.333333333333333, 0, 0};
inline constexpr double InversaEspecificidad[4] = {0, 0, 0.25, 0.5};
inline constexpr double InversaVPPositivo[4] = {0.333333333333333, 0.2, 0, 0};
inline constexpr double InversaVPNegativo[4] = {0, 0, 0.25, 0.4};
inline constexpr double InversaArea = 0.0416666666666667;
inline constexpr double InversaErrorEstandar = 0.0835679321916017;
inline constexpr double InversaP = 0.999999979275004;

}  // namespace corvana::prueba::referencia_roc
