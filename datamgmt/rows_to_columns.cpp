/*
 * Spreads the rows of a table over new columns, one per variable and criteria level. The cases are
 * classified through the operator's treatment list, by the X list for the levels and with the Z
 * list swapped into its place for the groups. A count matrix then gives each group its block of
 * output rows, and each value is placed by its group, its level and a running count. Classes are
 * indexed by position in RegistrosDe, so that list must not change in between.
 */
#include "datamgmt/rows_to_columns.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/services/date_helpers.h"
#include "core/services/progress_window.h"
#include "core/services/text_helpers.h"
#include "core/ui_services.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "data/table/label_text.h"
#include "datamgmt/tool_tables.h"
#include "texts/datamgmt.h"

namespace corvana {

namespace {

// The treatments of the operator's X list, unsorted, as classes of the partition's cases.
ClasesDeCasos ClasesDeTratamientos(TOperGen& op) {
  // Must come before the identification, so that class numbers follow first appearance and not key
  // order.
  op.ListaTratamientos.SetSorted(false);
  op.IdentificarTratamientos();
  ClasesDeCasos clases;
  // A case that no treatment lists keeps -1. The treatments hold case positions from 1, so case 3
  // is entry 2 here.
  clases.deCaso.assign(static_cast<std::size_t>(op.RegistrosDe.Count()), -1);
  for (int t = 0; t < op.ListaTratamientos.Count(); ++t) {
    clases.claves.push_back(op.ListaTratamientos.Strings(t));
    if (const TVectorEntero* casos = op.ListaTratamientos.Objects(t))
      for (int q = 1; q <= casos->Count(); ++q)
        clases.deCaso[static_cast<std::size_t>(casos->Getvalue(q) - 1)] = t;
  }
  return clases;
}

// Puts the identifying columns in the place of the criteria for as long as it lives.
class IdentificadoresComoCriterios {
 public:
  // The destructor undoes this swap, so the operator gets its lists back even when the
  // classification throws. A copy would swap them once more, hence the deleted copy operations.
  explicit IdentificadoresComoCriterios(TOperGen& op) : op_(op) { swap(op_.ListaX, op_.ListaZ); }
  ~IdentificadoresComoCriterios() { swap(op_.ListaX, op_.ListaZ); }
  IdentificadoresComoCriterios(const IdentificadoresComoCriterios&) = delete;
  IdentificadoresComoCriterios& operator=(const IdentificadoresComoCriterios&) = delete;

 private:
  TOperGen& op_;
};

// The text of a relocated value: a category as written, a number or a date's day number in
// the general format, empty when missing.
std::string TextoReubicado(const TGrilla& s, int fila, int j, bool categoria, double valor) {
  return categoria ? s.LeerCelda(Row{fila}, Col{j}) : TextoDeValor(valor);
}

}  // namespace

ClasesDeCasos NivelesDeCriterios(TOperGen& op) { return ClasesDeTratamientos(op); }

ClasesDeCasos GruposDeIdentificadores(TOperGen& op) {
  const IdentificadoresComoCriterios cambio(op);
  return ClasesDeTratamientos(op);
}

MatrizDeConteos::MatrizDeConteos(const ClasesDeCasos& grupos, const ClasesDeCasos& niveles)
    : G(static_cast<int>(grupos.claves.size())), L(static_cast<int>(niveles.claves.size())) {
  C.assign(static_cast<std::size_t>(G) * static_cast<std::size_t>(L), 0);
  const std::size_t n = std::min(grupos.deCaso.size(), niveles.deCaso.size());
  for (std::size_t i = 0; i < n; ++i)
    if (grupos.deCaso[i] >= 0 && niveles.deCaso[i] >= 0)
      ++C[static_cast<std::size_t>(grupos.deCaso[i] * L + niveles.deCaso[i])];
  H.assign(static_cast<std::size_t>(G), 0);
  inicio.assign(static_cast<std::size_t>(G), 0);
  // With two groups and two levels, counts of 2, 1 and 0, 3 give H = 2, 3, so inicio = 0, 2 and
  // filas = 5.
  for (int g = 0; g < G; ++g) {
    for (int l = 0; l < L; ++l)
      H[static_cast<std::size_t>(g)] = std::max(H[static_cast<std::size_t>(g)], Conteo(g, l));
    inicio[static_cast<std::size_t>(g)] = filas;
    filas += H[static_cast<std::size_t>(g)];
  }
}

std::string NombreDeNivelDeCriterios(const std::string& clave) {
  return Compactar(FechaEmpaquetada2Fecha(clave));
}

std::vector<std::string> PartesDeClave(const std::string& clave) {
  std::vector<std::string> partes;
  std::size_t desde = 0;
  while (true) {
    const std::size_t hasta = clave.find(':', desde);
    // For the last part hasta is npos and substr stops at the end of the key. "A : B" is cut into
    // "A" and "B"; an empty key still gives one part.
    const std::string parte = RecortarBlancos(clave.substr(desde, hasta - desde));
    partes.push_back(FechaEmpaquetada2Fecha(parte));
    if (hasta == std::string::npos) break;
    desde = hasta + 1;
  }
  return partes;
}

void ExpandirFilasComoColumnas(TOperGen& op) {
  const TGrilla* s = op.FuenteDatos();
  const int V = op.ListaY.Count();
  if (!s || V == 0) return;
  const ClasesDeCasos niveles = NivelesDeCriterios(op);
  // With several variables the label is added without asking, since columns of the same level
  // would otherwise share a name.
  bool identificador = true;
  if (V == 1)
    identificador = Ui().PreguntarSiNo(Formatear(Texto::ExpandirAgregarIdentificador,
                                                 op.LeerListaYEtiqueta(0))) == Respuesta::Si;
  const ClasesDeCasos grupos = GruposDeIdentificadores(op);
  // The operator is left with the levels, as the criteria's treatments.
  NivelesDeCriterios(op);
  const MatrizDeConteos conteos(grupos, niveles);
  const int q = op.ListaZ.Count();
  const int L = conteos.L;

  TBarradeProgreso progreso;
  progreso.setmin(0);
  TGrilla* t = AbrirTablaDeHerramienta(op);
  if (!t) return;
  progreso.setCaption(Formatear(Texto::HerramientaGenerandoLaTabla, NombreVisibleDeTabla(*t), ""));
  const std::span<const int> filas = op.RegistrosDe.Elementos();
  progreso.setmax(std::max(1, V * static_cast<int>(filas.size())));
  progreso.Show();
  // Shared by the normal and the failing end: a partly filled table is still shown, and the
  // progress window closes before the exception goes on.
  const auto terminar = [&] {
    for (int j = 1; j <= t->LeerNroCampos(); ++j) t->AjustarAnchoColumna(j);
    t->actualizarbarraestado();
    t->show();
    t->AjustarAnchoVentana();
    progreso.cerrar();
  };
  try {
    // One identifying column, 2 variables and 3 levels make 7 columns. The minimum of 1 covers
    // having neither identifying columns nor levels.
    FijarNumeroDeColumnas(*t, std::max(1, q + V * L));
    if (conteos.filas > t->LeerNroRegistros())
      t->AgregarFilas(conteos.filas - t->LeerNroRegistros());

    // The identifying columns: every output row of a group holds the group's values.
    std::vector<std::vector<std::string>> partes;
    for (const std::string& clave : grupos.claves) partes.push_back(PartesDeClave(clave));
    for (int z = 0; z < q; ++z) {
      const int j = op.indice_en_fuente_datos_del_elemento_lista(op.ListaZ, z);
      t->GrabarEtiqueta(z + 1, op.LeerListaZEtiqueta(z));
      t->GrabarTipoDato(z + 1, s->LeerTipoDato(j));
      std::vector<int> destino;
      std::vector<std::string_view> textos;
      for (int g = 0; g < conteos.G; ++g) {
        const std::vector<std::string>& p = partes[static_cast<std::size_t>(g)];
        // A key with fewer parts than identifying columns leaves the rest empty. The views point
        // into partes, which must stay unchanged until the cells are written.
        const std::string_view texto = static_cast<std::size_t>(z) < p.size()
                                           ? std::string_view(p[static_cast<std::size_t>(z)])
                                           : std::string_view();
        for (int h = 1; h <= conteos.H[static_cast<std::size_t>(g)]; ++h) {
          destino.push_back(conteos.inicio[static_cast<std::size_t>(g)] + h);
          textos.push_back(texto);
        }
      }
      t->GrabarCeldas(Col{z + 1}, destino, textos);
    }

    // The value columns, variable after variable and level after level.
    std::vector<int> contados(conteos.C.size());
    for (int v = 0; v < V; ++v) {
      const int j = op.indice_en_fuente_datos_del_elemento_lista(op.ListaY, v);
      if (j < 1) continue;
      const TColumnaGrilla& fuente = *s->LeerColumnas(j);
      for (int l = 0; l < L; ++l) {
        // Each variable has a block of L columns after the q identifying ones: q = 1, L = 3, v = 1
        // and l = 2 give column 7.
        const int jt = q + v * L + l + 1;
        std::string etiqueta =
            NombreDeNivelDeCriterios(niveles.claves[static_cast<std::size_t>(l)]);
        if (identificador) etiqueta += "_" + op.LeerListaYEtiqueta(v);
        t->LeerColumnas(jt)->Atributos->assign(*fuente.Atributos);
        t->GrabarEtiqueta(jt, etiqueta);
      }
      const bool categoria = fuente.getTipoDato() == tdCategoria;
      std::vector<double> valores(filas.size());
      if (!categoria) s->LeerValores(Col{j}, filas, valores);
      // The counts restart because each variable fills the same rows again, in its own columns.
      std::fill(contados.begin(), contados.end(), 0);
      for (std::size_t i = 0; i < filas.size(); ++i) {
        const int g = grupos.deCaso[i], l = niveles.deCaso[i];
        if (g < 0 || l < 0) continue;
        // The c-th case of a group at a level takes the c-th row of the group's block, and c never
        // exceeds H(g). With inicio = 2 the second case lands in row 4. A level with fewer cases
        // than H(g) leaves its last rows unwritten.
        const int c = ++contados[static_cast<std::size_t>(g * L + l)];
        TColumnaGrilla& destino = *t->LeerColumnas(q + v * L + l + 1);
        destino.SetString(conteos.inicio[static_cast<std::size_t>(g)] + c,
                          TextoReubicado(*s, filas[i], j, categoria, valores[i]));
        progreso.next();
      }
      for (int l = 0; l < L; ++l)
        t->LeerColumnas(q + v * L + l + 1)->setcategoriasmodificadas(true);
    }
    t->SetEditada(true);
  } catch (...) {
    terminar();
    throw;
  }
  terminar();
}

}  // namespace corvana
