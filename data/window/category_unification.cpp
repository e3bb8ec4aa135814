#include "data/window/category_unification.h"

#include <unordered_map>

#include "core/platform/utf8.h"
#include "core/services/progress_window.h"
#include "core/services/r_names.h"
#include "core/services/text_helpers.h"
#include "data/table/grilla.h"
#include "texts/data.h"

namespace corvana {

std::string TextoUnificado(const std::string& texto, const OpcionesDeUnificacion& o) {
  std::string t = SacarEspacio(texto);
  if (o.cbMinusculasMayusculas) t = MayusculasLatinas(t);
  if (o.cbMayusculasAminusculas) t = MinusculasLatinas(t);
  if (utf8::Largo(t) < 2) return t;

  // The first character stays; a later blank goes when every blank goes, or when it follows
  // a blank and only the doubled ones go.
  std::size_t i = 0;
  if (utf8::SiguienteCodigo(t, i) < 0) i = 1;
  std::string nuevo = t.substr(0, i);
  for (; i < t.size(); ++i) {
    if (t[i] == ' ' &&
        (o.cbEliminarEspacios || (o.cbEspaciosadicionales && t[i - 1] == ' ')))
      continue;
    nuevo += t[i];
  }
  if (o.cbEliminaracentos) nuevo = EliminarAcentos(nuevo);
  if (o.cbEliminarGuiones) nuevo = EliminarCaracter(nuevo, U'-');
  if (o.cbEliminarGuionesBajos) nuevo = EliminarCaracter(nuevo, U'_');
  if (o.cbEliminarPuntos) nuevo = EliminarCaracter(nuevo, U'.');
  if (o.cbEliminarDosPuntos) nuevo = EliminarCaracter(nuevo, U':');
  return nuevo;
}

void UnificarCategorias(TGrilla& tabla, int j, const OpcionesDeUnificacion& o) {
  const int filas = tabla.LeerNroRegistros();
  TBarradeProgreso progreso;
  progreso.setmax(filas);
  progreso.setCaption(std::string(TextoDe(Texto::UnificandoCategorias)));
  progreso.Show();
  struct AlSalir {
    TBarradeProgreso& p;
    ~AlSalir() { p.cerrar(); }
  } cerrar{progreso};

  // The representatives: the first spelling met of each unified text, found by the text
  // itself or, when letter case is not told apart, by its upper case.
  std::unordered_map<std::string, std::string> representantes;
  // Each cell text's outcome, once found: a column holds few spellings in many rows.
  std::unordered_map<std::string, std::string> resultados;
  const TColumnaGrilla* c = tabla.LeerColumnas(j);
  tabla.beginundo();
  for (int i = 1; i <= filas; ++i) {
    progreso.setposicion(i);
    const std::string viejo = tabla.LeerCelda(Row{i}, Col{j});
    auto hallado = resultados.find(viejo);
    if (hallado == resultados.end()) {
      std::string nuevo = TextoUnificado(viejo, o);
      const std::string clave = o.cbMinMayIndistinguibles ? MayusculasLatinas(nuevo) : nuevo;
      const std::string& representante = representantes.try_emplace(clave, nuevo).first->second;
      hallado = resultados.emplace(viejo, representante).first;
    }
    if (hallado->second != c->Strings(i)) tabla.GrabarCelda(Row{i}, Col{j}, hallado->second);
  }
  tabla.EndUndo();
}

}  // namespace corvana
