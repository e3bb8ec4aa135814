// The services the data layer asks of the analysis frame and the main window, driven through
// test doubles as the data window will drive the real ones.
#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <string>
#include <vector>

#include "data/analysis_services.h"
#include "data/main_window_services.h"
#include "tests/data/table/table_fixture.h"

namespace corvana {
namespace services_test {

// Writes each call down as text, with its argument in brackets, so a test can compare the calls
// and their order in one step.
class SelectorFalso final : public SelectorDeVariables {
 public:
  void BtnResetClick() override { llamadas.push_back("BtnResetClick"); }
  void eliminardelaslistas(const std::string& etiqueta) override {
    llamadas.push_back("eliminardelaslistas(" + etiqueta + ")");
  }
  std::vector<std::string> llamadas;
};

// Keeps what it was given without owning the table. Running succeeds only once a non-null table
// has been set.
class OperadorFalso final : public OperadorDeAnalisis {
 public:
  void setFuenteDatos(TGrilla* t) override { tabla = t; }
  void Setnumerodeselector(int n) override { selector = n; }
  bool Ejecutar() override { return tabla != nullptr; }
  TGrilla* tabla = nullptr;
  int selector = 0;
};

// Records the calls that act and hands out its own lists for those that ask. The menu is null, so
// a caller that wants one must cope with that.
class VentanaPrincipalFalsa final : public ServiciosDeVentanaPrincipal {
 public:
  void FijarTitulo(const std::string& t) override { llamadas.push_back("FijarTitulo(" + t + ")"); }
  // Returned by reference: what a caller adds lands in this object, where the test can read it.
  std::vector<std::string>& TablasAbiertas() override { return tablas; }
  std::vector<std::string>& UltimosArchivosAbiertos() override { return recientes; }
  QMenu* MenuArchivo() override { return nullptr; }
  QSize TamanioDeVentana() const override { return {1024, 768}; }
  void EscribirEnEdit1(const std::string& t) override { llamadas.push_back("Edit1(" + t + ")"); }
  // A call without a file name is recorded as "<nueva>", which keeps it apart from a call that
  // names a file.
  void AbrirTabla(const std::optional<std::string>& archivo) override {
    llamadas.push_back("AbrirTabla(" + archivo.value_or("<nueva>") + ")");
  }
  void ActualizarListadeArchivosUsados() override {
    llamadas.push_back("ActualizarListadeArchivosUsados");
  }
  // Reads the text of the item, so the pointer must not be null.
  void ActualizarLastMenu(QAction* item) override {
    llamadas.push_back("ActualizarLastMenu(" + item->text().toStdString() + ")");
  }
  void ApplicationEvents1Deactivate() override {
    llamadas.push_back("ApplicationEvents1Deactivate");
  }
  void abrirtablapordobleclic(const std::string& a) override {
    llamadas.push_back("abrirtablapordobleclic(" + a + ")");
  }
  std::vector<std::string> tablas, recientes, llamadas;
};

TEST(ServiciosDelMarcoDeAnalisis, LaTablaLlamaASusSelectores) {
  prueba::TablaDePrueba t(2);
  SelectorFalso analisis, datos;
  t->MiPSelvar = &analisis;
  t->MiDSelvar = &datos;
  // The test sets only two of the three selectors; the null check passes over one that is not set.
  for (SelectorDeVariables* s : {t->MiPSelvar, t->MiGSelvar, t->MiDSelvar})
    if (s) s->BtnResetClick();
  // An unlabelled table names its first column "Columna1". Only the first selector is told, so the
  // other one's record must stay at one call.
  t->MiPSelvar->eliminardelaslistas(t->LeerEtiqueta(1));
  EXPECT_EQ(analisis.llamadas,
            (std::vector<std::string>{"BtnResetClick", "eliminardelaslistas(Columna1)"}));
  EXPECT_EQ(datos.llamadas, (std::vector<std::string>{"BtnResetClick"}));

  OperadorFalso operador;
  // The calls go through the interface, as real callers make them, and the results are read from
  // the double itself.
  OperadorDeAnalisis& op = operador;
  op.setFuenteDatos(t.tabla.get());
  op.Setnumerodeselector(3);
  EXPECT_TRUE(op.Ejecutar());
  EXPECT_EQ(operador.selector, 3);

  // Nothing was installed as the output form, so asking for it gives null.
  EXPECT_EQ(OutPutForm(), nullptr);
}

TEST(ServiciosDeLaVentanaPrincipal, SeInstalanYRecibenLasLlamadas) {
  EXPECT_EQ(CorvaMainForm(), nullptr);
  VentanaPrincipalFalsa falsa;
  // Only the pointer is handed over. The double lives on this test's stack, so it must be
  // uninstalled before the test ends.
  InstalarCorvaMainForm(&falsa);
  ServiciosDeVentanaPrincipal* v = CorvaMainForm();
  ASSERT_EQ(v, &falsa);
  QAction item(QStringLiteral("Medidas resumen"));
  v->AbrirTabla(std::nullopt);
  v->AbrirTabla("datos.cdb2");
  v->ActualizarLastMenu(&item);
  v->ApplicationEvents1Deactivate();
  // This goes into the list rather than the call record, which is why seven calls leave only six
  // entries.
  v->TablasAbiertas().push_back("datos.cdb2");
  v->ActualizarListadeArchivosUsados();
  v->EscribirEnEdit1("Registro 10");
  // Uninstalling does not touch the double, so its records can still be checked afterwards.
  InstalarCorvaMainForm(nullptr);
  EXPECT_EQ(CorvaMainForm(), nullptr);
  EXPECT_EQ(falsa.tablas, (std::vector<std::string>{"datos.cdb2"}));
  EXPECT_EQ(falsa.llamadas,
            (std::vector<std::string>{"AbrirTabla(<nueva>)", "AbrirTabla(datos.cdb2)",
                                      "ActualizarLastMenu(Medidas resumen)",
                                      "ApplicationEvents1Deactivate",
                                      "ActualizarListadeArchivosUsados", "Edit1(Registro 10)"}));
}

}  // namespace services_test
}  // namespace corvana
