/*
 * Reconciles typed cut-line text with the list an axis keeps, and produces such text from the
 * axis's ticks. AplicarLineasDeCorte filters the memo through LineaDeCorteLegible, prunes the
 * list, then adds what it lacks, so an entry still named is kept rather than made anew.
 * PlumasDeLinea hands out the list's own pens, so a change made through them reaches the entries.
 */
#include "charts/cut_line_edits.h"

#include <memory>
#include <unordered_set>

#include "charts/axis.h"
#include "charts/cut_lines.h"
#include "charts/scale.h"
#include "core/services/date_helpers.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "core/services/text_helpers.h"

namespace corvana {

namespace {

bool NumeroOFecha(const std::string& texto) {
  if (EsUnNumero(texto)) return true;
  std::string fecha = texto;
  return EsUnaFecha(fecha);
}

// The next piece: leading ";" skipped, up to the next ";".
std::string Pieza(std::string_view& texto) {
  // The closing ";" stays in texto for the next call to skip: ";;5;8" yields "5" and leaves ";8".
  const std::size_t inicio = texto.find_first_not_of(';');
  if (inicio == std::string_view::npos) {
    texto = {};
    return {};
  }
  texto.remove_prefix(inicio);
  const std::size_t fin = std::min(texto.find(';'), texto.size());
  std::string pieza(texto.substr(0, fin));
  texto.remove_prefix(fin);
  return pieza;
}

// Texts compare without letter case: each one is lowered once.
std::string Clave(const std::string& texto) { return MinusculasLatinas(texto); }

}  // namespace

bool LineaDeCorteLegible(const std::string& linea) {
  const std::string t = SacarEspacio(linea);
  // A shape passes on its first letter alone; its fields aren't read here.
  if (t.empty() || NumeroOFecha(t) || t.front() == 'E' || t.front() == 'R') return true;
  std::string_view resto = t;
  const std::string a = Pieza(resto);
  const std::string b = Pieza(resto);
  return NumeroOFecha(a) && NumeroOFecha(b);
}

std::vector<std::string> AplicarLineasDeCorte(const std::vector<std::string>& memo,
                                              TPuntosDeCorte& lista, TColor colorDeBanda) {
  std::vector<std::string> lineas;
  for (const std::string& l : memo)
    if (LineaDeCorteLegible(l)) lineas.push_back(l);

  std::unordered_set<std::string> enElMemo;
  for (const std::string& l : lineas) enElMemo.insert(Clave(l));
  std::unordered_set<std::string> enLaLista;
  std::vector<bool> conservar;
  for (int i = 0; i < lista.Count(); ++i) {
    // Only surviving entries enter enLaLista, so a dropped one can't block an addition below.
    std::string clave = Clave(lista.Strings(i));
    conservar.push_back(enElMemo.contains(clave));
    if (conservar.back()) enLaLista.insert(std::move(clave));
  }
  lista.Conservar(conservar);

  // Blank lines count as readable, so they are removed here before they could become entries.
  std::erase_if(lineas, [](const std::string& l) { return StringVacio(l); });

  for (auto l = lineas.rbegin(); l != lineas.rend(); ++l) {
    // The insertion also fails for a text added earlier in this pass, so of memo lines differing
    // only in case the last is added.
    if (!enLaLista.insert(Clave(*l)).second) continue;
    auto pluma = std::make_unique<TPen>();
    pluma->Width = 1;
    pluma->Color = l->find(';') != std::string::npos ? colorDeBanda : kColorDeLineaNueva;
    lista.Add(*l, std::move(pluma));
  }
  return lineas;
}

std::vector<std::string> LineasEnLosTicks(TEje& eje) {
  const int n = eje.GetTicks();
  std::vector<std::string> lineas;
  if (n < 2) return lineas;
  const int decimales = eje.LaEscala->GetDecimales() + 2;
  const double paso = (eje.FMax - eje.FMin) / (n - 1);
  for (int k = 1; k < n; ++k)
    lineas.push_back(RtlFormat::EscribirFijo(eje.FMin + paso * k, decimales,
                                             ConfiguracionRegional.DecimalSeparator));
  return lineas;
}

std::vector<TPen*> PlumasDeLinea(TPuntosDeCorte& lista, const std::string& linea) {
  std::vector<TPen*> plumas;
  for (int i = 0; i < lista.Count(); ++i) {
    // Letter case counts here, unlike in AplicarLineasDeCorte.
    if (lista.Strings(i) != linea) continue;
    // An entry without a pen receives one, so the result holds no null pointer.
    if (!lista.Objeto(i)) lista.FijarObjeto(i, std::make_unique<TPen>());
    plumas.push_back(lista.Objeto(i));
  }
  return plumas;
}

}  // namespace corvana
