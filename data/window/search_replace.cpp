#include "data/window/search_replace.h"

#include <algorithm>
#include <optional>

#include "core/errors.h"
#include "core/services/date_conversion.h"
#include "core/services/date_helpers.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "core/services/text_helpers.h"
#include "core/ui_services.h"
#include "data/main_window_services.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "data/table/hidden_display.h"
#include "texts/data.h"

namespace corvana {

namespace {

enum Operador { kIgual = 0, kMenor = 1, kMayor = 2, kDistinto = 3 };

template <class T>
bool CompararTextos(const T& a, const T& b, int operador) {
  switch (operador) {
    case kIgual:
      return a == b;
    case kMenor:
      return a < b;
    case kMayor:
      return a > b;
    case kDistinto:
      return a != b;
    default:
      return false;
  }
}

// Inside the cell the search text occurs or does not; an empty text never occurs.
bool CompararDentro(bool ocurre, int operador) {
  return operador == kIgual ? ocurre : operador == kDistinto && !ocurre;
}

bool Ocurre(const std::string& texto, const std::string& busqueda) {
  return !busqueda.empty() && texto.find(busqueda) != std::string::npos;
}

bool EsNumerica(TTipoDato t) { return t == tdEntero || t == tdReal; }

// A date cell holding a stray text that looks like a date but does not convert compares as
// an empty cell.
double ValorDeCelda(const TGrilla& t, int i, int j) {
  try {
    return t.LeerValor(Row{i}, Col{j});
  } catch (const ErrorCorvana&) {
    return MissingValue;
  }
}

// The top row that puts the row in the middle of the view.
int FilaSuperiorCentrando(const TGrilla& t, int fila) {
  const int visibles = t.FDisplay ? t.FDisplay->VisibleRowCount() : 0;
  return std::max(fila - visibles / 2, 1);
}

class Busqueda {
 public:
  Busqueda(TGrilla& t, DialogoBuscarReemplazar& d) : t_(t), dialogo_(d) {}

  // The walk; false when a date that is no date stopped it.
  bool Recorrer() {
    c_ = inicializarcriteriodebusqueda(dialogo_);
    const TGridRect s = inicial_ = t_.getSelection();
    DisplayOculto oculto(t_);
    for (int j = s.Left; j <= s.Right && !cancelada_; ++j) {
      if (j < 1 || j > t_.LeerNroCampos() || !t_.getvisible(j)) continue;
      seleccion_ = {j, s.Top, s.Right, s.Bottom};
      t_.Setselection(seleccion_);
      for (int i = std::max(s.Top, 1); i <= s.Bottom && !cancelada_; ++i)
        if (!Examinar(i, j)) return false;
    }
    return true;
  }

  // The category lists, the edited mark and the summary box.
  void Concluir() {
    const OpcionesDeBusqueda& o = c_.opciones;
    if (o.cbReemplazar) RenovarCategorias();
    t_.Repaint();
    if (c_.reemplazados > 0) t_.SetEditada(true);
    const std::string salto = "\r";
    if (o.cbReemplazar && o.cbCasoContrario) {
      Ui().Informacion(Formatear(Texto::BusquedaReemplazosYCasoContrario, c_.busqueda,
                                 c_.encontrados, salto, c_.reemplazo, c_.reemplazados, salto,
                                 c_.contrario, c_.reemplazadosContrario));
    } else if (o.cbReemplazar) {
      Ui().Informacion(Formatear(Texto::BusquedaReemplazos, c_.busqueda, c_.encontrados, salto,
                                 c_.reemplazo, c_.reemplazados));
    } else if (o.cbOmitir) {
      if (o.cbActivarCasoContrario)
        Ui().Informacion(Formatear(Texto::BusquedaDesactivadosYActivados, c_.encontrados, salto,
                                   t_.LeerNroRegistros() - t_.Fcasosdesactivados));
      else
        Ui().Informacion(Formatear(Texto::BusquedaDesactivados, c_.encontrados));
    } else if (o.cbColorear) {
      Ui().Informacion(Formatear(Texto::BusquedaEncontrados, c_.encontrados));
    } else if (!ultimaCoincidio_) {
      Ui().Error(Formatear(Texto::BusquedaNoSeEncontro, c_.busqueda));
    }
  }

  // The text of the date that stopped the walk.
  const std::string& FechaInvalida() const { return fechaInvalida_; }

 private:
  // One cell; false when the command must stop.
  bool Examinar(int i, int j) {
    const std::string texto = t_.LeerCelda(Row{i}, Col{j});
    if (StringVacio(texto) && !c_.busquedaVacia) return true;
    const OpcionesDeBusqueda& o = c_.opciones;
    const std::optional<bool> comparacion = o.cbCeldaCompleta
                                                ? CompararCeldaCompleta(texto, i, j)
                                                : CompararDentro(Ocurre(texto, c_.busqueda), o.rg);
    if (!comparacion) return false;
    const bool coincide = *comparacion && t_.GetFilaSeleccionada(i);
    ultimaCoincidio_ = coincide;
    if (o.cbCeldaCompleta) {
      seleccion_.Top = std::min(i + 1, seleccion_.Bottom);
      t_.Setselection(seleccion_);
      return coincide ? TrasCoincidencia(i, j) : TrasNoCoincidencia(i, j);
    }
    if (coincide) return TrasCoincidenciaDentro(texto, i, j);
    if (o.cbActivarCasoContrario) t_.SetFilaSeleccionada(i, true);
    return true;
  }

  // Nothing when the column is a date column and the search text is no date.
  std::optional<bool> CompararCeldaCompleta(const std::string& texto, int i, int j) {
    const int op = c_.opciones.rg;
    switch (t_.LeerTipoDato(j)) {
      case tdEntero:
      case tdReal:
        return CompararTextos(ValorDeCelda(t_, i, j), c_.valorBusqueda, op);
      case tdfecha:
        if (!c_.busquedaEsFecha) {
          fechaInvalida_ = c_.busqueda;
          return std::nullopt;
        }
        return CompararTextos(ValorDeCelda(t_, i, j), c_.valorBusqueda, op);
      default:
        return CompararTextos(MayusculasLatinas(SacarEspacio(texto)), c_.busqueda, op);
    }
  }

  bool TrasCoincidencia(int i, int j) {
    ++c_.encontrados;
    const OpcionesDeBusqueda& o = c_.opciones;
    if (o.cbReemplazar)
      return Escribir(i, j, c_.reemplazo, c_.valorReemplazo, c_.reemplazoEsFecha, c_.reemplazados);
    ActuarSinReemplazo(i, j);
    return true;
  }

  bool TrasNoCoincidencia(int i, int j) {
    const OpcionesDeBusqueda& o = c_.opciones;
    if (o.cbCasoContrario && !Escribir(i, j, c_.contrario, c_.valorContrario, c_.contrarioEsFecha,
                                       c_.reemplazadosContrario))
      return false;
    if (o.cbActivarCasoContrario) t_.SetFilaSeleccionada(i, true);
    return true;
  }

  bool TrasCoincidenciaDentro(const std::string& texto, int i, int j) {
    const OpcionesDeBusqueda& o = c_.opciones;
    if (!o.cbReemplazar) {
      ++c_.encontrados;
      ActuarSinReemplazo(i, j);
      return true;
    }
    std::string nuevo;
    if (texto == c_.busqueda) {
      nuevo = c_.reemplazo;
      ++c_.encontrados;
      ++c_.reemplazados;
    } else {
      // From left to right; the search goes on after each replacement, so the inserted text
      // is never searched again.
      std::size_t desde = 0;
      for (std::size_t p = texto.find(c_.busqueda); c_.largo > 0 && p != std::string::npos;
           p = texto.find(c_.busqueda, desde)) {
        nuevo.append(texto, desde, p - desde);
        nuevo += c_.reemplazo;
        desde = p + c_.largo;
        ++c_.encontrados;
        ++c_.reemplazados;
      }
      nuevo.append(texto, desde, std::string::npos);
    }
    t_.GrabarCelda(Row{i}, Col{j}, nuevo);
    if (o.cbColorear) t_.Setcolor(i, j, o.Color);
    return true;
  }

  // Deactivate, else colour, else show the cell and ask again.
  void ActuarSinReemplazo(int i, int j) {
    const OpcionesDeBusqueda& o = c_.opciones;
    if (o.cbOmitir) {
      t_.SetFilaSeleccionada(i, false);
    } else if (o.cbColorear) {
      t_.Setcolor(i, j, o.Color);
    } else {
      t_.show();
      t_.SetTopRow(FilaSuperiorCentrando(t_, i));
      t_.FilaEncontrada = i;
      t_.ColEncontrada = j;
      t_.Repaint();
      if (dialogo_.ShowModal() == ResultadoOK)
        c_ = inicializarcriteriodebusqueda(dialogo_);
      else
        cancelada_ = true;
      t_.hide();
    }
  }

  // Writes a replacement by the column's type; false when a date column is given a text
  // that is no date.
  bool Escribir(int i, int j, const std::string& texto, double valor, bool esFecha, int& contador) {
    std::string celda = texto;
    const TTipoDato tipo = t_.LeerTipoDato(j);
    if (EsNumerica(tipo)) {
      celda = EsValido(valor) ? RtlFormat::EscribirGeneral(valor, currentdecimalseparator)
                              : std::string();
    } else if (tipo == tdfecha && !texto.empty() && !esFecha) {
      fechaInvalida_ = texto;
      return false;
    }
    ++contador;
    t_.GrabarCelda(Row{i}, Col{j}, celda);
    return true;
  }

  // The category lists of the selected visible categorical columns are rebuilt from their
  // cells, so that a replaced category no cell holds any more leaves its list.
  void RenovarCategorias() {
    for (int j = inicial_.Left; j <= inicial_.Right; ++j)
      if (j >= 1 && j <= t_.LeerNroCampos() && t_.getvisible(j) &&
          t_.LeerTipoDato(j) == tdCategoria)
        t_.LeerColumnas(j)->setcategoriasmodificadas(true);
  }

  TGrilla& t_;
  DialogoBuscarReemplazar& dialogo_;
  CriteriosDeBusqueda c_;
  TGridRect inicial_{};
  TGridRect seleccion_{};  // moves down as the walk goes
  bool cancelada_ = false;
  bool ultimaCoincidio_ = false;
  std::string fechaInvalida_;
};

}  // namespace

TextoLeido LeerTextoDeBusqueda(const std::string& texto) {
  TextoLeido r{SacarEspacio(texto)};
  if (r.texto.empty()) return r;
  if (EsUnNumero(convertirnumeromalescrito(r.texto))) {
    r.valor = StrToFloat(r.texto);
    return r;
  }
  std::string fecha = r.texto;
  if (!EsUnaFecha(fecha)) return r;
  if (const auto dia = RtlFormat::TextoAFecha(fecha, ConfiguracionRegional)) {
    r.texto = fecha;
    r.valor = *dia;
    r.esFecha = true;
  }
  return r;
}

CriteriosDeBusqueda inicializarcriteriodebusqueda(DialogoBuscarReemplazar& dialogo) {
  CriteriosDeBusqueda c;
  c.opciones = dialogo.Opciones();
  using Campo = DialogoBuscarReemplazar::Campo;
  const auto leer = [&dialogo](const std::string& texto, Campo campo) {
    TextoLeido l = LeerTextoDeBusqueda(texto);
    if (l.esFecha) dialogo.FijarTexto(campo, l.texto);
    return l;
  };
  const TextoLeido busqueda = leer(c.opciones.Edit, Campo::Edit);
  const TextoLeido reemplazo = leer(c.opciones.Edit1, Campo::Edit1);
  const TextoLeido contrario = leer(c.opciones.Edit2, Campo::Edit2);
  c.valorBusqueda = busqueda.valor;
  c.busquedaEsFecha = busqueda.esFecha;
  c.busquedaVacia = c.opciones.Edit.empty();
  if (c.opciones.cbCeldaCompleta)
    c.busqueda = MayusculasLatinas(busqueda.texto);
  else
    c.busqueda = busqueda.texto.empty() ? c.opciones.Edit : busqueda.texto;
  c.reemplazo = reemplazo.texto;
  c.valorReemplazo = reemplazo.valor;
  c.reemplazoEsFecha = reemplazo.esFecha;
  c.contrario = contrario.texto;
  c.valorContrario = contrario.valor;
  c.contrarioEsFecha = contrario.esFecha;
  c.largo = c.busqueda.size();
  return c;
}

void ItemBuscar1Click(TGrilla& t, DialogoBuscarReemplazar& dialogo,
                       const std::function<void()>& actualizarBarraEstado) {
  if (ServiciosDeVentanaPrincipal* principal = CorvaMainForm())
    principal->ApplicationEvents1Deactivate();
  const TGridRect recordada = t.getSelection();
  t.CopyToUndoBuffer();
  if (dialogo.ShowModal() == ResultadoOK) {
    Busqueda busqueda(t, dialogo);
    const bool completa = busqueda.Recorrer();
    t.EndUndo();
    if (!completa) {
      Ui().Informacion(Formatear(Texto::BusquedaNoEsUnaFechaValida, busqueda.FechaInvalida()));
      return;
    }
    busqueda.Concluir();
  } else {
    t.EndUndo();
  }
  if (actualizarBarraEstado) actualizarBarraEstado();
  t.Setselection(recordada);
}

void IrAFilaExtrema(TGrilla& t, int fila, bool ctrlPulsado) {
  if (fila < 1 || fila > t.LeerNroRegistros()) return;
  t.SetTopRow(FilaSuperiorCentrando(t, fila));
  t.FilaEncontrada = fila;
  t.ColEncontrada = t.columna;
  t.Repaint();
  if (!ctrlPulsado) return;
  t.SetFilaSeleccionada(fila, false);
  t.GrillaDisplay0Click();
}

}  // namespace corvana
