#include "data/window/categorise_intervals.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/missing_value.h"
#include "core/platform/utf8.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/text_helpers.h"
#include "data/window/selected_columns.h"
#include "texts/data.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr double kMinimoInicial = 1e30;

int IndiceDeColumna(const TGrilla& tabla, const TColumnaGrilla* columna) {
  for (int j = 1; j <= tabla.LeerNroCampos(); ++j)
    if (tabla.LeerColumnas(j) == columna) return j;
  return 0;
}

std::string ComoTexto(double x) {
  return RtlFormat::EscribirGeneral(x, ConfiguracionRegional.DecimalSeparator);
}

std::string Limite(const std::vector<std::string>& limites, std::size_t i) {
  return i < limites.size() ? SacarEspacio(limites[i]) : std::string();
}

// "Categorización de [x]", a blank line, then one line per category: the first interval
// closed at both ends, the others open below.
std::string DescripcionDeIntervalos(const std::string& etiqueta, const CategorizacionElegida& e) {
  const std::string cr = "\r", lf = "\n";
  std::string d = Formatear(Texto::DescripcionDeCategorizacion, etiqueta, cr + lf, cr + lf);
  const std::size_t n = e.LCategorias.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::string nombre = SacarEspacio(e.LCategorias[i]);
    if (i == 0)
      d += Formatear(Texto::PrimerIntervaloDeCategoria, nombre, TextoDe(Texto::MinimoDeIntervalos),
                     Limite(e.LLimites, 0), cr, lf);
    else
      d += Formatear(
          Texto::IntervaloDeCategoria, nombre, Limite(e.LLimites, i - 1),
          i + 1 == n ? std::string(TextoDe(Texto::MaximoDeIntervalos)) : Limite(e.LLimites, i), cr,
          lf);
  }
  return d;
}

}  // namespace

std::optional<int> CodigoDeCategoria(const std::string& nombre) {
  std::size_t i = 0;
  if (utf8::SiguienteCodigo(nombre, i) < 0) i = 1;
  const std::string resto = SacarEspacio(nombre.substr(std::min(i, nombre.size())));
  int codigo = 0;
  const auto [fin, error] = std::from_chars(resto.data(), resto.data() + resto.size(), codigo);
  if (error != std::errc() || fin != resto.data() + resto.size() || resto.empty())
    return std::nullopt;
  return codigo;
}

VistaDeCategorizacion::VistaDeCategorizacion() : tabla_(std::make_unique<TGrilla>()) {
  tabla_->SetDisplay(&grilla_);
  tabla_->Inicializar();
}

PedidoDeCategorizacion PrepararCategorizacion(TGrilla& tabla, int c, VistaDeCategorizacion& vista) {
  PedidoDeCategorizacion p;
  p.LaGrilla = &tabla;
  p.LaVariable = c;
  for (int j = 1; j <= tabla.LeerNroCampos(); ++j)
    if (tabla.LeerTipoDato(j) == tdCategoria) p.ListaCol.push_back(tabla.LeerEtiqueta(j));

  // The active rows, their flags read once for the whole command.
  VistaDeCategorizacion::Filas& filas = vista.FilasActivas();
  filas.clear();
  const int registros = tabla.LeerNroRegistros();
  filas.reserve(static_cast<std::size_t>(std::max(registros, 0)));
  for (int i = 1; i <= registros; ++i)
    if (tabla.GetFilaSeleccionada(i)) filas.push_back(i);
  const int activas = static_cast<int>(filas.size());

  // The range of their valid values, read a block of rows at a time. Each block's range is
  // taken in locals of its own, which stay in registers: the running range lives across the
  // reads, which would keep it in memory, a store and a load for every row.
  p.minimo = kMinimoInicial;
  p.maximo = MissingValue;
  // Blocks as long as the shortest read that keeps the column's numbers, so that the first
  // one keeps them for the rest.
  constexpr auto kTramo = static_cast<std::size_t>(kFilasParaGuardarNumeros);
  std::array<double, kTramo> valores;
  for (std::size_t desde = 0; desde < filas.size(); desde += kTramo) {
    const std::span<const int> tramo(filas.data() + desde, std::min(kTramo, filas.size() - desde));
    tabla.LeerValores(Col{c}, tramo, valores);
    double minimo = p.minimo, maximo = p.maximo;
    for (std::size_t k = 0; k < tramo.size(); ++k) {
      const double x = valores[k];
      if (!EsValido(x)) continue;
      minimo = std::min(minimo, x);
      maximo = std::max(maximo, x);
    }
    p.minimo = minimo;
    p.maximo = maximo;
  }
  p.EdMin = p.EdMin1 = ComoTexto(p.minimo);
  p.EdMax = p.EdMax1 = ComoTexto(p.maximo);

  // The preview: column 1 describes the source, column 2 will hold its categories.
  TGrilla& v = vista.Tabla();
  v.GrabarNroRegistros(std::max(activas, 1));
  while (v.numerodecolumnasenlagrilla() < 2) v.AsignarColumna(v.numerodecolumnasenlagrilla() + 1);
  for (int k = 1; k <= 2; ++k) {
    v.SetAnchoColumna(k, tabla.getAnchoColumna(c));
    v.GrabarAlineacion(k, tabla.LeerAlineacion(c));
    v.GrabarValorPerdido(k, tabla.LeerValorPerdido(c));
    v.GrabarDecimales(k, tabla.LeerDecimales(c));
  }
  v.GrabarNombre(1, tabla.LeerNombre(c));
  v.GrabarEtiqueta(1, tabla.LeerEtiqueta(c));
  v.LeerColumnas(1)->setTipoDato(tabla.LeerTipoDato(c));
  v.LeerColumnas(2)->setTipoDato(tdCategoria);
  v.GrabarEtiqueta(2, std::string(TextoDe(Texto::PrefijoCategorizacion)) + tabla.LeerEtiqueta(c));
  p.TextoDeListaCol = v.LeerEtiqueta(2);
  p.GrillaCate = &v;

  p.MaximoDeClases = std::max(activas, 2);
  const int intervalos = static_cast<int>(std::nearbyint(std::log2(activas + 1.0)));
  p.EFijo = std::clamp(intervalos, 2, p.MaximoDeClases);
  p.SpinEditCatProb = std::min(4, p.MaximoDeClases);
  return p;
}

int EscribirCategorizacion(TGrilla& tabla, int c, const CategorizacionElegida& elegida,
                           VistaDeCategorizacion& vista) {
  TGrilla& v = vista.Tabla();
  TColumnaGrilla* previa = v.LeerColumnas(2);
  // The category of the k-th active row: the dialog's list when it gave one (empty past its
  // end), otherwise what the dialog left in the preview's column 2; none past the preview's
  // rows. The texts are read where they lie, not copied, and the sizes taken once: the row
  // loop below calls out to the table's writes.
  const std::vector<std::string>& porFila = elegida.categoriasPorFila;
  const std::size_t enLaLista = porFila.size();
  const int filasDeLaVista = previa->Count();
  const auto categoriaDe = [&porFila, enLaLista, filasDeLaVista,
                            previa](int k) -> std::string_view {
    if (k >= filasDeLaVista) return {};
    if (enLaLista == 0) return previa->Strings(k);
    const auto u = static_cast<std::size_t>(k - 1);
    return u < enLaLista ? std::string_view(porFila[u]) : std::string_view();
  };

  // The target: the column the name stands for when it may be overwritten; "Caso" names no
  // data column. Otherwise a new column right after the source.
  const int encontrada = tabla.IndiceDe(elegida.ListaCol, 2);
  int r = c + 1;
  if (encontrada > 0 && elegida.cbSobreescribir) {
    r = encontrada;
  } else if (c == tabla.LeerNroCampos()) {
    tabla.AgregarColumna(tdIndefinido);
  } else {
    tabla.InsertarColumna(c + 1, tdIndefinido);
  }
  tabla.GrabarEtiqueta(r, v.LeerEtiqueta(2));
  tabla.GrabarCategorias(r, elegida.LCategorias);
  tabla.GrabarTipoDato(r, elegida.cbNumerica ? tdEntero : tdIndefinido);

  // The code text of each category, made once per category rather than once per row; empty
  // for a category without a code. The number of categories is counted only for descending
  // codes, which need it: it is the number of the preview's categories, so the dialog's list
  // is put into the preview's column 2 first.
  std::unordered_map<std::string, std::string> codigos;
  std::optional<int> categorias;
  const auto contarCategorias = [&] {
    if (!porFila.empty()) {
      for (int k = 1; k < filasDeLaVista; ++k) previa->SetString(k, categoriaDe(k));
      previa->setcategoriasmodificadas(true);
    }
    return v.LeerCategorias(2).Count();
  };
  const auto codigoDe = [&](std::string_view categoria) -> const std::string& {
    const auto [it, nuevo] = codigos.try_emplace(std::string(categoria));
    if (!nuevo) return it->second;
    if (const std::optional<int> codigo = CodigoDeCategoria(it->first)) {
      if (elegida.cbDesendente && !categorias) categorias = contarCategorias();
      it->second = std::to_string(elegida.cbDesendente ? *categorias - *codigo + 1 : *codigo);
    }
    return it->second;
  };

  // The rows whose text changes, written a block at a time. While the target may still turn
  // from a number or date column into a categorical one, which rewrites all its cells, each
  // row is written before the next is compared. A text typed into the grid and not yet
  // written takes the first row, as the grid's write of a typed text.
  const TColumnaGrilla* destino = tabla.LeerColumnas(r);
  constexpr std::size_t kTramo = 2048;
  std::array<int, kTramo> filas;
  std::array<std::string_view, kTramo> textos;
  std::size_t enTramo = 0;
  const auto grabarTramo = [&] {
    tabla.GrabarCeldas(Col{r}, std::span(filas.data(), enTramo), std::span(textos.data(), enTramo));
    enTramo = 0;
  };
  const std::span<const int> activas = vista.FilasActivas();
  const bool codigosNumericos = elegida.cbNumerica;
  for (std::size_t u = 0; u < activas.size(); ++u) {
    const int i = activas[u];
    const int k = static_cast<int>(u) + 1;
    // The row's final text: empty when the preview gives it no category or code.
    const std::string_view categoria = categoriaDe(k);
    const std::string_view nuevo =
        categoria.empty() || !codigosNumericos ? categoria : codigoDe(categoria);
    if (nuevo == destino->Strings(i)) continue;
    if (tabla.FEntradaDigitada) {
      grabarTramo();
      tabla.GrabarCelda(Row{i}, Col{r}, std::string(nuevo));
      continue;
    }
    filas[enTramo] = i;
    textos[enTramo++] = nuevo;
    const TTipoDato tipo = destino->getTipoDato();
    if (enTramo == kTramo || (tipo != tdCategoria && tipo != tdEntero)) grabarTramo();
  }
  grabarTramo();
  tabla.GragarDescripcion(r, DescripcionDeIntervalos(tabla.LeerEtiqueta(c), elegida));
  return r;
}

void ActionCategorizarPorIntervalosExecute(TGrilla& tabla,
                                           const std::function<void()>& resetearSelvar) {
  const auto& fabrica = RegistroDeGestion().TFormACategoria;
  if (!fabrica) return;
  // The columns themselves, not their numbers: each new column moves the later ones right.
  std::vector<const TColumnaGrilla*> columnas;
  for (const int j : ColumnasVisiblesSeleccionadas(tabla)) {
    const TTipoDato tipo = tabla.LeerTipoDato(j);
    if (tipo == tdEntero || tipo == tdReal) columnas.push_back(tabla.LeerColumnas(j));
  }
  int filaSuperior = tabla.GetTopRow();
  for (const TColumnaGrilla* columna : columnas) {
    const int c = IndiceDeColumna(tabla, columna);
    if (c == 0) continue;
    filaSuperior = tabla.GetTopRow();
    const std::unique_ptr<DialogoCategorizar> dialogo = fabrica();
    if (!dialogo) return;
    VistaDeCategorizacion vista;
    const std::optional<CategorizacionElegida> elegida =
        dialogo->Ejecutar(PrepararCategorizacion(tabla, c, vista));
    if (!elegida) continue;
    if (resetearSelvar) resetearSelvar();
    EscribirCategorizacion(tabla, c, *elegida, vista);
  }
  if (columnas.empty()) return;
  tabla.AjustarAnchoColumnas();
  tabla.SetTopRow(filaSuperior);
}

}  // namespace corvana
