/*
 * Runs the Friedman test and, when it gives a statistic and the option is on, a letter list
 * comparing the treatments. PruebaDeFriedman loads the records, drops incomplete ones and
 * transposes, so treatments are rows and blocks are columns. The test then replaces the values
 * with ranks in that same matrix, and the list reads those ranks, so it must run after the test.
 * The cutoff between rank sums also needs the A1, C1 and T1 that the test leaves behind.
 */
#include "stats/inference/friedman.h"

#include <cmath>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/numeric/f_distribution.h"
#include "core/numeric/integer_vector.h"
#include "core/numeric/student_t_distribution.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/text_helpers.h"
#include "stats/inference/group_letters.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Reported in place of T2 when every block ranks the treatments alike.
constexpr double kT2Infinito = 1e30;
// The columns of the list before its letters.
constexpr int kColumnasFijas = 4;

std::string Fijo3(double x) { return RtlFormat::EscribirFijo(x, 3, currentdecimalseparator); }

}  // namespace

// A test that is never run, as with no complete record, still reads as missing.
TFriedman::TFriedman() : T2(MissingValue), p(MissingValue) {}

bool TFriedman::execute() {
  if (data == nullptr) return false;
  TStatMatrix& m = *data;
  k = m.GetRows();
  b = m.GetColumns();
  TvectorReal rangos;
  TVectorEntero ties;
  long double a1 = 0;
  for (int j = 1; j <= b; ++j) {
    m.GetCol(j).rank(rangos, ties);
    m.SetCol(j, rangos);
    for (int i = 1; i <= k; ++i)
      a1 += static_cast<long double>(rangos.Getvalue(i)) * rangos.Getvalue(i);
  }
  A1 = static_cast<double>(a1);
  R.dim(k);
  // The rank sum expected of a treatment when none differ: 4 blocks of 3 treatments give 4 * 4 / 2
  // = 8.
  const double centro = b * (k + 1) / 2.0;
  long double S = 0;
  for (int i = 1; i <= k; ++i) {
    long double suma = 0;
    for (int j = 1; j <= b; ++j) suma += m.Getvalue(i, j);
    R.Setvalue(i, static_cast<double>(suma));
    S += (suma - centro) * (suma - centro);
  }
  // The value A1 takes when the ranks within every block are all equal, so A1 - C1 measures their
  // spread and shrinks with ties. For b = 4 and k = 3, C1 is 48 and untied ranks give A1 = 4 * 14
  // = 56.
  C1 = b * k * (k + 1.0) * (k + 1.0) / 4;
  T2 = MissingValue;
  p = MissingValue;
  // One block ranks its treatments "perfectly consistently" whatever they are, so it proves
  // nothing; equal ranks everywhere leave T1 undefined.
  if (b < 2 || !(A1 - C1 > 0)) return true;
  T1 = (k - 1) * static_cast<double>(S) / (A1 - C1);
  const double denominador = b * (k - 1.0) - T1;
  // Reached when the blocks agree fully: rank sums 4, 8 and 12 give S = 32, T1 = 2 * 32 / 8 = 8
  // and a denominator of 4 * 2 - 8 = 0.
  if (denominador <= 0) {
    T2 = kT2Infinito;
    p = 0;
  } else {
    T2 = (b - 1) * T1 / denominador;
    p = 1 - FSnedecorDFunction(T2, k - 1, (b - 1) * (k - 1), 0);
  }
  return true;
}

double DiferenciaMinimaSignificativa(const TFriedman& f, double alfa) {
  const int gl = (f.b - 1) * (f.k - 1);
  const double t = InverseTStudentDFunction(1 - alfa / 2, gl);
  // With b = 4, k = 3, A1 - C1 = 8, T1 = 6 and alfa = 0.05, gl is 6, t about 2.447 and the root
  // about 1.633, a cutoff near 4. A larger T1 narrows it.
  return t * std::sqrt(2.0 * f.b * (f.A1 - f.C1) / gl * (1 - f.T1 / (f.b * (f.k - 1.0))));
}

void TpresentacionEnlista::execute() {
  const int k = data->GetRows();
  const int b = data->GetColumns();
  dim(k, kColumnasFijas);
  for (int i = 1; i <= k; ++i) {
    double suma = 0;
    for (int j = 1; j <= b; ++j) suma += data->Getvalue(i, j);
    // The starting position travels with its row through the sort, so mostrar can still find the
    // label.
    Setvalue(i, 1, i);
    Setvalue(i, 2, suma);
    Setvalue(i, 3, suma / b);
    Setvalue(i, 4, b);
  }
  sortby(2);
  // Each step gives a new letter to the treatments from i on that lie within the cutoff of
  // treatment i, even when they all carry the previous letter already.
  int i = 1;
  int n = k;
  do {
    // Rows are sorted by rank sum, so those between i and the farthest row within the cutoff are
    // within it too. Sums 4, 8 and 12 with cutoff 5 give one letter to rows 1-2 and one to rows
    // 2-3, where n reaches k and the loop ends.
    for (n = k; n > i; --n)
      if (std::fabs(Getvalue(i, 2) - Getvalue(n, 2)) <= cutoff) break;
    AddColumn();
    const int letra = GetColumns();
    for (int r = 1; r <= k; ++r) Setvalue(r, letra, r >= i && r <= n ? 1 : MissingValue);
    ++i;
  } while (n != k);
}

void TpresentacionEnlista::mostrar() const {
  TResultado& r = *Metodo->Resultado;
  r.Title("");
  r.SubTitle(Formatear(Texto::FriedmanDMS, Fijo3(cutoff)));
  r.SubTitle("");
  r.BeginTable();
  for (IdTexto t : {Texto::FriedmanTratamiento, Texto::FriedmanSumaRangos, Texto::FriedmanMediaRangos,
                  Texto::FriedmanN})
    r.AddStr(std::string(TextoDe(t)));
  for (int j = kColumnasFijas + 1; j <= GetColumns(); ++j) r.AddStr(" ");
  for (int i = 1; i <= GetRows(); ++i) {
    r.InsertNewTableRow();
    const auto posicion = static_cast<std::size_t>(Getvalue(i, 1));
    r.AddStr(posicion >= 1 && posicion <= Lista.size() ? Compactar(Lista[posicion - 1]) : "");
    r.AddFloat(Getvalue(i, 2));
    r.AddFloat(Getvalue(i, 3));
    r.AddInt(static_cast<int>(Getvalue(i, 4)));
    for (int j = kColumnasFijas + 1; j <= GetColumns(); ++j)
      r.AddStr(EsValido(Getvalue(i, j)) ? LetraDeGrupo(j - kColumnasFijas - 1) : " ");
  }
  r.EndTable();
  r.footnote(Formatear(Texto::FriedmanNotaLetras, Fijo3(Nivel)));
}

void PruebaDeFriedman(TOperGen& op, const TOpcionesFriedman& o) {
  op.AlgoritmoEjecutado = true;
  const int filas = op.RegistrosDe.Count();
  const int k = op.ListaY.Count();
  TStatMatrix m;
  m.dim(filas, k);
  for (int j = 1; j <= k; ++j)
    for (int i = 1; i <= filas; ++i) m.Setvalue(i, j, op.LeerDatosY(i, j));
  // A block with a missing value is left out whole.
  m.DropMissing();
  // Counted before the transposition, while blocks are still rows.
  const int b = m.GetRows();
  m.transponer();
  TFriedman f;
  f.data = &m;
  if (b > 0) f.execute();

  TResultado& r = *op.Resultado;
  r.BeginTable();
  for (int i = 0; i < op.ListaB.Count(); ++i) r.AddStr(op.LeerListaByEtiqueta(i));
  for (int j = 0; j < k; ++j) r.AddStr(op.LeerListaYEtiqueta(j));
  r.AddStr(std::string(TextoDe(Texto::FriedmanT2)));
  r.AddStr(std::string(TextoDe(Texto::FriedmanP)));
  r.InsertNewTableRow();
  if (!op.Claves.empty()) r.AddClaves(op.ClaveActiva());
  for (int j = 1; j <= k; ++j) r.AddFloat(b > 0 ? f.R.Getvalue(j) / b : MissingValue);
  r.AddFloat(f.T2);
  r.AddPvalue(f.p);
  r.EndTable();

  // The table is already written, so a failed test still shows its row, with T2 and p missing.
  op.Error = !EsValido(f.T2);
  if (op.Error) {
    op.ErrorMessage = TextoDe(b == 0   ? Texto::NoHayDatosParaElConjuntoSeleccionado
                              : b == 1 ? Texto::NumeroInsuficienteDeObservaciones
                                       : Texto::LaVariableSeComportaComoUnaConstante);
    return;
  }
  if (!o.aPosteriori) return;
  TpresentacionEnlista lista;
  lista.data = &m;
  lista.Nivel = o.alfa;
  lista.Metodo = &op;
  for (int j = 0; j < k; ++j) lista.Lista.push_back(op.LeerListaYEtiqueta(j));
  lista.cutoff = DiferenciaMinimaSignificativa(f, o.alfa);
  lista.execute();
  lista.mostrar();
}

}  // namespace corvana
