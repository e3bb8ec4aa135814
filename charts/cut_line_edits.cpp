#include "charts/cut_line_edits.h"

#include <memory>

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

bool MismoTexto(const std::string& a, const std::string& b) {
  return MinusculasLatinas(a) == MinusculasLatinas(b);
}

template <class Lista>
bool Contiene(const Lista& lista, const std::string& texto) {
  for (const auto& t : lista)
    if (MismoTexto(t, texto)) return true;
  return false;
}

std::vector<std::string> Textos(const TPuntosDeCorte& lista) {
  std::vector<std::string> textos;
  for (int i = 0; i < lista.Count(); ++i) textos.push_back(lista.Strings(i));
  return textos;
}

}  // namespace

bool LineaDeCorteLegible(const std::string& linea) {
  const std::string t = SacarEspacio(linea);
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

  std::vector<bool> conservar;
  for (int i = 0; i < lista.Count(); ++i) conservar.push_back(Contiene(lineas, lista.Strings(i)));
  lista.Conservar(conservar);

  std::erase_if(lineas, [](const std::string& l) { return StringVacio(l); });

  for (auto l = lineas.rbegin(); l != lineas.rend(); ++l) {
    if (Contiene(Textos(lista), *l)) continue;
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
    if (lista.Strings(i) != linea) continue;
    if (!lista.Objeto(i)) lista.FijarObjeto(i, std::make_unique<TPen>());
    plumas.push_back(lista.Objeto(i));
  }
  return plumas;
}

}  // namespace corvana
