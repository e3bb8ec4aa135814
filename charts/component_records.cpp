// The graph-file records of the small parts that series, items, axes and graphs own: point
// labels, item bodies, connectors, envelopes, arrows, error bars, the grid, cut lines and the
// legend. Each reads its lines in exactly the order it writes them.
#include <memory>

#include "charts/background_grid.h"
#include "charts/cut_lines.h"
#include "charts/error_bars.h"
#include "charts/graph_file_codec.h"
#include "charts/item_body.h"
#include "charts/item_vector.h"
#include "charts/legend.h"
#include "charts/point_labels.h"

namespace corvana {

// No field names are passed to the writer, so a value added, dropped or moved here needs the same
// change in cargar; otherwise the values after it are read into the wrong fields.
void Tidentificador::guardar(TEscritorGrafico& archivo) const {
  archivo.Entero(Tipo);
  archivo.guardarBrush(brush);
  archivo.guardarFont(Font);
  archivo.Entero(Decimales);
  archivo.Booleano(FVisible);
}

void Tidentificador::cargar(TLectorGrafico& archivo) {
  Tipo = static_cast<TTipoDeIdentificador>(archivo.Entero());
  archivo.cargarBrush(brush);
  archivo.cargarFont(Font);
  Decimales = archivo.Entero();
  FVisible = archivo.Booleano();
}

void TCuerpo::guardar(TEscritorGrafico& archivo) const {
  archivo.guardarpunto({marco.Left, marco.Top});
  archivo.guardarpunto({marco.Right, marco.Bottom});
}

// The corners come back in the order written, top-left and then bottom-right, and the frame is put
// together only once both are read.
void TCuerpo::cargar(TLectorGrafico& archivo) {
  TPoint a, b;
  archivo.cargarpunto(a);
  archivo.cargarpunto(b);
  marco = {a.X, a.Y, b.X, b.Y};
}

void TConnector::guardar(TEscritorGrafico& archivo) const {
  // Packs two flags into one number: the units tell visible, the twos tell not ordered. An ordered
  // visible connector gives 2 * (1 - 1) + 1 = 1, an unordered hidden one 2 * (1 - 0) + 0 = 2.
  archivo.Entero(2 * (1 - int{Fordenado}) + int{FVisible});
  archivo.Entero(Plano);
  archivo.guardarPen(Pen);
}

void TConnector::cargar(TLectorGrafico& archivo) {
  const int codigo = archivo.Entero();
  // Unpacks the number made in guardar: 0 is ordered and hidden, 1 ordered and visible, 2
  // unordered and hidden, 3 unordered and visible. Any other number ends as hidden and unordered.
  SetVisible(codigo == 1 || codigo == 3);
  SetOrdenado(codigo == 0 || codigo == 1);
  Plano = static_cast<TPlano>(archivo.Entero());
  archivo.cargarPen(Pen);
}

void TEnvelope::guardar(TEscritorGrafico& archivo) const {
  archivo.Booleano(FVisible);
  archivo.Booleano(Frelleno);
  archivo.guardarPen(FPen);
  archivo.guardarBrush(Fbrush);
}

void TEnvelope::cargar(TLectorGrafico& archivo) {
  FVisible = archivo.Booleano();
  // The fill flag goes through its setter before the pen and brush are read, so the file's pen and
  // brush are the last ones stored.
  Setrelleno(archivo.Booleano());
  archivo.cargarPen(FPen);
  archivo.cargarBrush(Fbrush);
}

void TVector::guardar(TEscritorGrafico& archivo) const {
  archivo.guardarPen(Pen);
  archivo.Real(Direccion.x);
  archivo.Real(Direccion.y);
  archivo.Booleano(visible);
  archivo.Booleano(editado);
}

void TVector::cargar(TLectorGrafico& archivo) {
  archivo.cargarPen(Pen);
  Direccion.x = archivo.Real();
  Direccion.y = archivo.Real();
  visible = archivo.Booleano();
  editado = archivo.Booleano();
}

// The flag comes before the pen here, while TVector and Tgrilla write the pen first; the order
// belongs to each record and cannot be made uniform on one side only.
void TVectores::guardar(TEscritorGrafico& archivo) const {
  archivo.Booleano(visible);
  archivo.guardarPen(Pen);
}

void TVectores::cargar(TLectorGrafico& archivo) {
  visible = archivo.Booleano();
  archivo.cargarPen(Pen);
}

void TError::guardar(TEscritorGrafico& archivo) const {
  archivo.Entero(Tipo);
  archivo.Real(Confianza);
  archivo.Real(Prediccion);
  // Four flags of one type in a row: swapping two of them in only one of guardar and cargar would
  // still compile and read, but would exchange their meanings.
  archivo.Booleano(UpVisible);
  archivo.Booleano(DownVisible);
  archivo.Booleano(BrazoVisible);
  archivo.Booleano(BarradeTerminacionVisible);
  archivo.guardarPen(Pen);
}

void TError::cargar(TLectorGrafico& archivo) {
  Tipo = static_cast<TErrorTipo>(archivo.Entero());
  Confianza = archivo.Real();
  Prediccion = archivo.Real();
  UpVisible = archivo.Booleano();
  DownVisible = archivo.Booleano();
  BrazoVisible = archivo.Booleano();
  BarradeTerminacionVisible = archivo.Booleano();
  archivo.cargarPen(Pen);
}

void Tgrilla::guardar(TEscritorGrafico& archivo) const {
  archivo.guardarPen(Pen);
  archivo.Booleano(visible);
}

void Tgrilla::cargar(TLectorGrafico& archivo) {
  archivo.cargarPen(Pen);
  visible = archivo.Booleano();
}

void TPuntosDeCorte::guardar(TEscritorGrafico& archivo) const {
  archivo.Booleano(visible);
  // The count goes ahead of the entries because cargar needs it to know how many text and pen
  // pairs follow.
  archivo.Entero(Count());
  for (int i = 0; i < Count(); ++i) {
    archivo.Texto(Strings(i));
    // A cut line without a pen is written with a default one, so that each entry has the same
    // shape in the file. After loading, such a line has a pen of its own.
    archivo.guardarPen(Objeto(i) ? *Objeto(i) : TPen{});
  }
}

void TPuntosDeCorte::cargar(TLectorGrafico& archivo) {
  // Empties the list first, so that loading into an object already in use replaces its cut lines
  // instead of adding to them.
  Clear();
  visible = archivo.Booleano();
  const int n = archivo.Cuenta();
  for (int i = 0; i < n; ++i) {
    std::string texto = archivo.Texto();
    // A new pen for each entry, handed over to the list with its text; sharing one would tie the
    // lines' formats together.
    auto pen = std::make_unique<TPen>();
    archivo.cargarPen(*pen);
    Add(std::move(texto), std::move(pen));
  }
}

void TLeyenda::guardar(TEscritorGrafico& archivo) const {
  archivo.Booleano(visible);
  archivo.Booleano(BordeVisible);
  archivo.Booleano(FMovida);
  archivo.Booleano(FModificada);
  archivo.Booleano(FColumnasAutomaticas);
  archivo.Entero(FPosicion);
  archivo.Entero(Origen.X);
  archivo.Entero(Origen.Y);
  archivo.Entero(FColumnas);
  // The origin is written a second time, now as a point. Both copies are part of the record, and
  // cargar has to read both to stay in step.
  archivo.guardarpunto(Origen);
  archivo.guardarStringList(Etiquetas);
  archivo.guardarFont(Font);
  archivo.guardarBrush(brush);
}

void TLeyenda::cargar(TLectorGrafico& archivo) {
  visible = archivo.Booleano();
  BordeVisible = archivo.Booleano();
  FMovida = archivo.Booleano();
  FModificada = archivo.Booleano();
  FColumnasAutomaticas = archivo.Booleano();
  // The position is set before the origin is read, so the origin that remains is the one from the
  // file.
  SetPosicion(static_cast<Tposicion>(archivo.Entero()));
  Origen.X = archivo.Entero();
  Origen.Y = archivo.Entero();
  FColumnas = archivo.Entero();
  // Overwrites the coordinates read just above; this second copy is the one that stays.
  archivo.cargarpunto(Origen);
  archivo.cargarStringList(Etiquetas);
  archivo.cargarFont(Font);
  archivo.cargarBrush(brush);
}

}  // namespace corvana
