#include "data/formats/text_table_reader.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/services/progress_window.h"
#include "core/ui_services.h"
#include "data/formats/text_fields.h"
#include "data/formats/text_source.h"
#include "data/main_window_services.h"
#include "data/table/grilla.h"
#include "texts/data.h"
#include "texts/shared.h"

namespace corvana {

namespace {

void PrepararColumna(TGrilla& t, int j, const std::string& etiqueta) {
  t.AsignarColumna(j);
  t.GrabarEtiqueta(j, etiqueta);
  // The type first: it sets the decimals and alignment that go with it.
  t.GrabarTipoDato(j, tdIndefinido);
  t.SetAnchoColumna(j, 90);
  t.GrabarAlineacion(j, taLeftJustify);
  t.GrabarValorPerdido(j, "");
  t.GrabarDecimales(j, 2);
}

// The fields that stand for a missing value in the files of R and of other programs ("NA")
// and in the program's own results ("sd"); "." the cell writer takes as missing by itself.
bool EsFaltante(std::string_view campo) { return campo == "NA" || campo == "sd"; }

// The cells whose field was a missing-value text, held back until the whole column is read:
// a column that came out numeric keeps them empty, any other takes the texts.
struct Faltantes {
  std::vector<int> filas;
  std::vector<std::string_view> textos;  // views of string literals
};

void EscribirFaltantes(TGrilla& t, const std::vector<Faltantes>& porColumna) {
  for (std::size_t k = 0; k < porColumna.size(); ++k) {
    const Faltantes& f = porColumna[k];
    const int j = static_cast<int>(k) + 1;
    const TTipoDato tipo = t.LeerTipoDato(j);
    if (f.filas.empty() || tipo == tdReal || tipo == tdEntero || tipo == tdIndefinido) continue;
    t.GrabarCeldas(Col{j}, f.filas, f.textos);
  }
}

}  // namespace

void LeerTablaTXT(TGrilla& LaTabla, const OpcionesDeImportacionDeTexto& o) {
  FuenteDeTexto fuente(o.NombreTexto);
  const std::string& caption = LaTabla.FNombreTabla;
  const int nombres = o.usarFila ? 1 : 0;

  TBarradeProgreso progreso;
  progreso.Show();
  if (LaTabla.FDisplay) {
    LaTabla.FDisplay->FijarTamanioDeVentanaDelDueno(250, 250);
    LaTabla.FDisplay->FijarPosicionDeVentanaDelDueno(10, 10);
  }
  LaTabla.GrabarNroRegistros(o.NumeroRegistros - o.primeraFila - nombres + 1);
  const int columnas = std::max(o.columnas, 1);
  LaTabla.GrabarNroCampos(columnas);

  progreso.setMostrarCadaTantoPorciento(5);
  CursorOcupadoGuard cursor;
  progreso.setmax(columnas);
  progreso.setCaption(Formatear(Texto::InicializandoTabla, caption));
  for (int j = 1; j <= columnas; ++j) {
    const std::size_t k = static_cast<std::size_t>(j - 1);
    PrepararColumna(LaTabla, j, k < o.nombres.size() ? o.nombres[k] : std::string());
    progreso.next();
  }

  progreso.setCaption(Formatear(Texto::ImportandoTabla, caption));
  progreso.setmax(o.NumeroRegistros - o.primeraFila + 1);
  progreso.setposicion(0);

  const CortadorDeCampos cortador(o.FSeparador, o.separadoresConsecutivos);
  // The columns and the row count, looked up once instead of for every field; a field
  // beyond the last column appends one.
  std::vector<TColumnaGrilla*> porColumna;
  for (int j = 1; j <= LaTabla.numerodecolumnasenlagrilla(); ++j)
    porColumna.push_back(LaTabla.LeerColumnas(j));
  int filas = LaTabla.LeerNroRegistros();
  std::vector<Faltantes> faltantes;
  int sinCierre = 0;  // the first line with a quote that does not close
  int i = 1 - o.primeraFila - nombres;
  int numeroDeLinea = 0;
  std::string limpia;
  std::string_view linea;
  while (fuente.Leer(linea)) {
    ++numeroDeLinea;
    if (o.eliminarCaracteresInvisibles) {
      limpia = SinCaracteresInvisibles(std::string(linea), o.FSeparador);
      linea = limpia;
    }
    if (linea.empty() && o.eliminarFilasVacias) continue;
    ++i;
    if (i > 0) {
      // Rows grow in steps when the estimate fell short; the spare ones go at the end.
      if (i > filas) {
        LaTabla.AgregarFilas(std::max(1, filas / 4));
        filas = LaTabla.LeerNroRegistros();
      }
      const bool cerradas = cortador.Recorrer(linea, [&](int k, std::string_view campo) {
        if (k > MaximoDeCampos) DemasiadosCampos(numeroDeLinea);
        if (k > static_cast<int>(porColumna.size())) {
          LaTabla.AsignarColumna(k);
          porColumna.push_back(LaTabla.LeerColumnas(k));
        }
        TColumnaGrilla* c = porColumna[static_cast<std::size_t>(k - 1)];
        if (!c) return;
        if (EsFaltante(campo)) {
          if (faltantes.size() < static_cast<std::size_t>(k))
            faltantes.resize(static_cast<std::size_t>(k));
          Faltantes& f = faltantes[static_cast<std::size_t>(k - 1)];
          f.filas.push_back(i);
          f.textos.push_back(campo == "NA" ? std::string_view("NA") : std::string_view("sd"));
          return;
        }
        // The table is fresh, so no typed entry is pending: each field is written as code
        // writes it (GrabarCelda without FEntradaDigitada).
        LaTabla.GrabarCeldaEnColumna(*c, i, k, campo);
      });
      if (!cerradas && sinCierre == 0) sinCierre = numeroDeLinea;
    }
    progreso.next();
  }

  EscribirFaltantes(LaTabla, faltantes);

  // A first line beyond the end of the file leaves one empty row.
  const int escritas = std::max(i, 1);
  if (LaTabla.LeerNroRegistros() > escritas)
    LaTabla.EliminarFila(escritas + 1, LaTabla.LeerNroRegistros() - escritas);
  const int ultima = LaTabla.LeerNroCampos();
  if (ultima > 1 && LaTabla.LeerTipoDato(ultima) == tdIndefinido) LaTabla.EliminarColumna(ultima);

  lastdata = &LaTabla;
  if (ServiciosDeVentanaPrincipal* principal = CorvaMainForm())
    principal->EscribirEnEdit1(
        Formatear(Texto::RegistroN, std::to_string(LaTabla.LeerNroRegistros())));
  progreso.cerrar();
  if (sinCierre > 0)
    Ui().Advertencia(
        Formatear(Texto::LineaDelArchivo, sinCierre, TextoDe(Texto::ComillasSinCerrar)));
}

}  // namespace corvana
