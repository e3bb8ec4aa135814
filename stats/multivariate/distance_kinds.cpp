/*
 * Gives each distance or similarity kind its display name and default transformation, and builds
 * the two measure lists from them. A list entry takes its name from NombreDelTipo and its
 * transformation number from SetTipo; that number is an index into both the transformation texts
 * and the switch of transformacion. These three must therefore stay in step when a transformation
 * is added or moved.
 */
#include "stats/multivariate/distance_kinds.h"

#include <cmath>
#include <utility>

#include "texts/multivariate.h"
#include "texts/shared.h"

namespace corvana {

namespace {

using T = TTipoDistancia;

std::string Nombre(IdTexto id) { return std::string(TextoDe(id)); }

}  // namespace

std::string NombreDelTipo(TTipoDistancia t) {
  // A binary distance takes the name of its similarity: DJaccard, ordinal 12, becomes 12 - 10 + 37
  // = 39, Jaccard. The result lies outside the tested range, so the recursion is one level deep.
  // Inserting a kind in just one of the two enum ranges would shift the names.
  if (Ordinal(t) >= Ordinal(T::DSimpleMatch) && Ordinal(t) <= Ordinal(T::DYuleKendall))
    return NombreDelTipo(CoeficienteDe(t));
  switch (t) {
    case T::Leida:
      return Nombre(Texto::DistProvistaPorElUsuario);
    case T::Euclidean:
      return Nombre(Texto::DistEuclidea);
    case T::AverageEuclidean:
      return Nombre(Texto::DistEuclideaPromedio);
    case T::SquaredEuclidean:
      return Nombre(Texto::DistEuclidea) + Nombre(Texto::DistAlCuadrado);
    case T::Manhattan:
      return Nombre(Texto::DistManhattan);
    case T::AverageManhattan:
      return Nombre(Texto::DistManhattanPromedio);
    // As with the binary kinds, the distance and its similarity share one text, so a name alone
    // does not identify a kind.
    case T::Dpearson1:
    case T::Pearson:
      return Nombre(Texto::DistCorrelacionDePearson);
    case T::Dspearman1:
    case T::Spearman:
      return Nombre(Texto::DistCorrelacionDeSpearman);
    case T::DExcoffier:
      return Nombre(Texto::DistExcoffier);
    case T::Canberra:
      return Nombre(Texto::DistBrayCurtisPromedio);
    case T::BrayCurtis:
      return Nombre(Texto::DistBrayCurtis);
    case T::ChiCuadrado:
      return Nombre(Texto::DistChiCuadrado);
    case T::DDGOWER:
    case T::Gower:
      return Nombre(Texto::DistGower);
    case T::Mahalanobis:
      return Nombre(Texto::DistMahalanobis);
    case T::sumadecuadrados:
      return Nombre(Texto::DistSumaDeCuadrados);
    case T::Covarianza:
      return Nombre(Texto::DistCovarianzas);
    case T::taubKendal:
      return Nombre(Texto::DistTauDeKendal);
    case T::SimpleMatch:
      return Nombre(Texto::DistSimpleMatching);
    case T::PositiveMatch:
      return Nombre(Texto::DistPositiveMatching);
    case T::Jaccard:
      return Nombre(Texto::DistJaccard);
    case T::Anderberg:
      return Nombre(Texto::DistAnderberg);
    case T::RogersTanimoto:
      return Nombre(Texto::DistRogersYTanimoto);
    case T::Ochiai:
      return Nombre(Texto::DistOchiai);
    case T::Dice:
      return Nombre(Texto::DistDice);
    case T::Kulczynski1:
      return Nombre(Texto::DistKulczynski1);
    case T::Kulczynski2:
      return Nombre(Texto::DistKulczynski2);
    case T::Braun_Blanquet:
      return Nombre(Texto::DistBraunBlanquet);
    case T::Hamman:
      return Nombre(Texto::DistHamman);
    case T::SokalSneath1:
      return Nombre(Texto::DistSokalSneath1);
    case T::SokalSneath2:
      return Nombre(Texto::DistSokalSneath2);
    case T::SokalSneath3:
      return Nombre(Texto::DistSokalSneath3);
    case T::CoeficientePhi:
      return Nombre(Texto::DistCoeficientePhi);
    case T::YuleKendall:
      return Nombre(Texto::DistYuleKendall);
    case T::pChiCuadrado:
      return Nombre(Texto::DistChiCuadradoValorP);
    case T::concordancia:
      return Nombre(Texto::DistConcordancia);
    // Dpearson2 and Dspearman2 end here and have no name.
    default:
      return {};
  }
}

const std::vector<std::string>& TextosDeTransformaciones() {
  // Built on the first call and kept, so the returned reference stays valid. The position of each
  // text is its case number in transformacion.
  static const std::vector<std::string> textos = {
      Nombre(Texto::TransfIdentidad),       Nombre(Texto::TransfUnoMenosS),
      Nombre(Texto::TransfRaizUnoMenosS),   Nombre(Texto::TransfMenosLogS),
      Nombre(Texto::TransfInversaMenosUno), Nombre(Texto::TransfRaizDosUnoMenosS),
      Nombre(Texto::TransfUnoMenosMitad),   Nombre(Texto::TransfUnoMenosAbsS),
      Nombre(Texto::TransfInversaDeSMasUno)};
  return textos;
}

double transformacion(int indice, double S) {
  if (!EsValido(S)) return MissingValue;
  // Guards the roots: an S above 1 makes 1 - S negative and gives a missing value instead of NaN.
  auto raiz = [](double x) { return x < 0 ? MissingValue : std::sqrt(x); };
  switch (indice) {
    case 0:
      return S;
    case 1:
      return 1 - S;
    case 2:
      // S = 0.75 gives the root of 0.25, which is 0.5, and S = 1 gives 0.
      return raiz(1 - S);
    case 3:
      return S > 0 ? -std::log(S) : MissingValue;
    case 4:
      // S = 0.25 gives 4 - 1 = 3 and S = 1 gives 0; the distance grows without limit as S nears 0,
      // hence the test.
      return S > 0 ? 1 / S - 1 : MissingValue;
    case 5:
      return raiz(2 * (1 - S));
    case 6:
      // Maps the range -1 to 1 onto 1 to 0: S = -1 gives 1, S = 0 gives 0.5 and S = 1 gives 0.
      return 1 - (S + 1) / 2;
    case 7:
      // The sign is ignored: 0.8 and -0.8 both give 0.2.
      return 1 - std::abs(S);
    case 8:
      // Falls from 1 at S = 0 towards 0 as S grows, so it suits a similarity with no upper bound:
      // S = 3 gives 0.25, where 1 - S would be negative.
      return S != -1 ? 1 / (S + 1) : MissingValue;
    default:
      return MissingValue;
  }
}

// Ftransformacion already holds its initial 0 when SetTipo runs, so a kind without a default of
// its own starts with the identity.
TMiDistancia::TMiDistancia(std::string texto, TTipoDistancia tipo) : nombre(std::move(texto)) {
  SetTipo(tipo);
}

void TMiDistancia::SetTipo(TTipoDistancia tipo) {
  Ftipo = tipo;
  switch (tipo) {
    case T::Dpearson1:
    case T::Dspearman1:
      // Strong negative and strong positive correlations both count as close.
      Ftransformacion = 7;
      break;
    case T::DSimpleMatch:
    case T::DPositiveMatch:
    case T::DJaccard:
    case T::DAnderberg:
    case T::DRogersTanimoto:
    case T::DOchiai:
    case T::DDice:
    case T::DKulczynski2:
    case T::DBraun_Blanquet:
    case T::DSokalSneath1:
    case T::DSokalSneath2:
    case T::DSokalSneath3:
    case T::DDGOWER:
      Ftransformacion = 2;
      break;
    case T::DKulczynski1:
      Ftransformacion = 8;
      break;
    case T::DHamman:
    case T::DCoeficientePhi:
    case T::DYuleKendall:
      // These coefficients can be negative, and this choice brings -1 to 1 into a distance between
      // 0 and 1.
      Ftransformacion = 6;
      break;
    // Other kinds leave the transformation number as it stands.
    default:
      break;
  }
}

namespace {

std::vector<TMiDistancia> Lista(std::initializer_list<T> tipos) {
  std::vector<TMiDistancia> lista;
  lista.reserve(tipos.size());
  // The constructor calls SetTipo, so each entry leaves here with its default transformation set.
  for (T t : tipos) lista.emplace_back(NombreDelTipo(t), t);
  return lista;
}

}  // namespace

std::vector<TMiDistancia> CrearListaDistancias() {
  // The position in the list is not the ordinal: Euclidean is third here but has ordinal 1. A
  // chosen entry must be identified by its Ftipo. DKulczynski2, Mahalanobis and ChiCuadrado are
  // among the kinds not offered.
  return Lista({T::Manhattan,     T::AverageManhattan, T::Euclidean,       T::SquaredEuclidean,
                T::DDGOWER,       T::AverageEuclidean, T::BrayCurtis,      T::Canberra,
                T::Dpearson1,     T::Dspearman1,       T::DSimpleMatch,    T::DPositiveMatch,
                T::DJaccard,      T::DAnderberg,       T::DRogersTanimoto, T::DOchiai,
                T::DDice,         T::DKulczynski1,     T::DBraun_Blanquet, T::DHamman,
                T::DSokalSneath1, T::DSokalSneath2,    T::DSokalSneath3,   T::DCoeficientePhi,
                T::DYuleKendall,  T::DExcoffier});
}

std::vector<TMiDistancia> CrearListaSimilitudes() {
  // These entries keep transformation 0, since SetTipo gives other numbers only to distance kinds.
  // Kulczynski2 is left out, as its distance is in the other list.
  return Lista({T::Pearson,        T::Spearman,     T::concordancia, T::sumadecuadrados,
                T::Covarianza,     T::taubKendal,   T::SimpleMatch,  T::PositiveMatch,
                T::Jaccard,        T::Gower,        T::Anderberg,    T::RogersTanimoto,
                T::Ochiai,         T::Dice,         T::Kulczynski1,  T::Braun_Blanquet,
                T::Hamman,         T::SokalSneath1, T::SokalSneath2, T::SokalSneath3,
                T::CoeficientePhi, T::YuleKendall});
}

}  // namespace corvana
