#include "datamgmt/column_stacking.h"

#include <span>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/services/progress_window.h"
#include "data/table/cell_text.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "data/table/label_text.h"
#include "datamgmt/tool_tables.h"
#include "texts/datamgmt.h"

namespace corvana {

namespace {

// The numbers of column j in the partition's rows, as the table reads each cell.
std::vector<double> ValoresDeApilado(const TGrilla& s, int j, std::span<const int> filas) {
  std::vector<double> v(filas.size());
  s.LeerValores(Col{j}, filas, v);
  return v;
}

// What the source column's cells become in a target column of the given type: a category's
// text in a column of categories or of no type, and otherwise the text of the number the cell
// stands for (a category its code, a date its day number), as a write of code fits it to an
// integer column.
std::vector<std::string> TextosDeApilado(const TGrilla& s, int j, std::span<const int> filas,
                                         TTipoDato destino) {
  std::vector<std::string> textos(filas.size());
  if (s.LeerTipoDato(j) == tdCategoria && (destino == tdCategoria || destino == tdIndefinido)) {
    for (std::size_t t = 0; t < filas.size(); ++t) textos[t] = s.LeerCelda(Row{filas[t]}, Col{j});
    return textos;
  }
  const std::vector<double> v = ValoresDeApilado(s, j, filas);
  for (std::size_t t = 0; t < filas.size(); ++t)
    if (EsValido(v[t]))
      textos[t] = destino == tdEntero ? celda::TextoEntero(v[t]) : TextoDeValor(v[t]);
  return textos;
}

// Stores the texts down the column from row `desde` on.
void GuardarTramoApilado(TColumnaGrilla& c, int desde, const std::vector<std::string>& textos) {
  for (std::size_t t = 0; t < textos.size(); ++t)
    c.SetString(desde + static_cast<int>(t), textos[t]);
}

}  // namespace

bool ColumnasEnBloquesCompletos(int columnas, int k) { return k >= 1 && columnas % k == 0; }

std::string nombrecolumnas(const TOperGen& operador, int J, int k) {
  std::string nombre = RecortarBlancos(operador.LeerListaYEtiqueta(k * (J - 1)));
  if (k > 1) nombre += "...";
  return nombre;
}

void ApilarBloquesDeColumnas(TOperGen& op, const TOpcionesApilado& o) {
  const TGrilla* s = op.FuenteDatos();
  const int c = op.ListaY.Count();
  const int k = o.k;
  if (!s || c == 0 || !ColumnasEnBloquesCompletos(c, k)) return;
  const int B = c / k;
  const std::span<const int> filas = op.RegistrosDe.Elementos();
  const int n = static_cast<int>(filas.size());
  const int p = op.ListaX.Count();

  TBarradeProgreso progreso;
  progreso.setmin(0);
  progreso.setmax(B * n * 2);
  progreso.setMostrarCadaTantoPorciento(10);
  TGrilla* t = AbrirTablaDeHerramienta(op);
  if (!t) return;
  progreso.setCaption(Formatear(Texto::HerramientaGenerandoLaTabla, NombreVisibleDeTabla(*t),
                                std::to_string(static_cast<long long>(c) * n)));
  progreso.Show();
  const auto terminar = [&] {
    t->AjustarAnchoColumnas();
    t->actualizarbarraestado();
    t->show();
    progreso.cerrar();
  };
  try {
    FijarNumeroDeColumnas(*t, p + 1 + k);
    if (B * n > t->LeerNroRegistros()) t->AgregarFilas(B * n - t->LeerNroRegistros());

    // First pass: the copied columns and the group column, block after block.
    for (int x = 0; x < p; ++x) {
      const int j = op.indice_en_fuente_datos_del_elemento_lista(op.ListaX, x);
      if (j < 1) continue;
      TColumnaGrilla* destino = t->LeerColumnas(x + 1);
      destino->Atributos->assign(*s->LeerColumnas(j)->Atributos);
      t->GrabarEtiqueta(x + 1, s->LeerEtiqueta(j));
      const std::vector<std::string> textos = TextosDeApilado(*s, j, filas, s->LeerTipoDato(j));
      for (int J = 1; J <= B; ++J) GuardarTramoApilado(*destino, (J - 1) * n + 1, textos);
      destino->setcategoriasmodificadas(true);
    }
    TColumnaGrilla* grupo = t->LeerColumnas(p + 1);
    t->GrabarEtiqueta(p + 1, std::string(TextoDe(Texto::ApiladoGrupo)));
    for (int J = 1; J <= B; ++J) {
      const std::string nombre = nombrecolumnas(op, J, k);
      const std::string valor = k == 1 ? nombre : Formatear("%d_%s", J, nombre);
      for (int r = (J - 1) * n + 1; r <= J * n; ++r) {
        grupo->SetString(r, valor);
        progreso.next();
      }
    }
    t->GrabarTipoDato(p + 1, tdCategoria);
    grupo->setcategoriasmodificadas(true);

    // Second pass: the value columns take the first block's attributes, then every block's
    // values.
    for (int J = 1; J <= B; ++J) {
      for (int Q = 1; Q <= k; ++Q) {
        const int jt = p + 1 + Q;
        const int j = op.indice_en_fuente_datos_del_elemento_lista(op.ListaY, (J - 1) * k + Q - 1);
        if (j < 1) continue;
        TColumnaGrilla* destino = t->LeerColumnas(jt);
        if (J == 1) {
          const TAtributoColumna& a = *s->LeerColumnas(j)->Atributos;
          destino->Atributos->asignacionparcial(a);
          destino->Atributos->SetCaseSensitive(a.getCaseSensitive());
          destino->Atributos->Description = a.Description;
          if (k > 1 && o.preservarNombres) t->GrabarEtiqueta(jt, s->LeerEtiqueta(j));
        }
        GuardarTramoApilado(*destino, (J - 1) * n + 1,
                            TextosDeApilado(*s, j, filas, destino->getTipoDato()));
        destino->setcategoriasmodificadas(true);
      }
      for (int r = 0; r < n; ++r) progreso.next();
    }
    t->SetEditada(true);
  } catch (...) {
    terminar();
    throw;
  }
  terminar();
}

}  // namespace corvana
