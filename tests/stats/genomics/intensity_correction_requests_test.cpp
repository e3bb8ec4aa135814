// The cDNA intensity correction without R: M and A of the spots (only a channel of 0 or
// below makes a spot missing), the smoothing fraction's fallback, the R commands of a fit in
// order with the window placed 10 pixels further at every draw, the failed draw that leaves
// the dialog open, graphics.off() on release, the columns found or appended, and the
// corrected values written into the rows of the valid spots.
#include "stats/genomics/intensity_correction.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <cmath>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/errors.h"
#include "core/missing_value.h"
#include "data/table/grilla.h"
#include "stats/genomics/ui/intensity_correction_dialog.h"
#include "tests/stats/genomics/array_r_transcript.h"
#include "tests/stats/sampling/new_table_windows.h"

namespace corvana::intensity_correction_requests_test {

using array_r_transcript::Lineas;

// The expected values are M = log2(g/r) and A = log2(g*r), without halving. For r = 2 and g = 8
// that is M = log2(4) = 2 and A = log2(16) = 4.
TEST(ValoresMA, SoloUnCanalNoPositivoFalta) {
  const struct {
    double r, g;
    bool valido;
    double m, a;
  } casos[] = {{2, 8, true, 2, 4},
               {4, 4, true, 0, 4},    // equal channels: M = 0
               {0.5, 2, true, 2, 0},  // g*r = 1: A = 0
               {3, 7, true, std::log2(7.0 / 3), std::log2(21.0)},
               {0, 5, false, 0, 0},
               {5, -1, false, 0, 0},
               {MissingValue, 5, false, 0, 0},
               {5, MissingValue, false, 0, 0}};
  std::vector<double> rojo, verde;
  for (const auto& c : casos) {
    rojo.push_back(c.r);
    verde.push_back(c.g);
  }
  const TValoresMA v = CalcularValoresMA(rojo, verde);
  // Stops the test on a wrong size, since the loop below indexes the results by case.
  ASSERT_EQ(v.validos.size(), std::size(casos));
  for (std::size_t i = 0; i < std::size(casos); ++i) {
    SCOPED_TRACE(i);
    // A missing spot keeps its place with M and A at 0, so the results stay aligned with the input
    // and only validos tells it from a real 0.
    EXPECT_EQ(v.validos[i], casos[i].valido);
    EXPECT_NEAR(v.m[i], casos[i].m, 1e-15);
    EXPECT_NEAR(v.a[i], casos[i].a, 1e-14);
  }
  EXPECT_EQ(v.NumeroDeValidos(), 4);
}

// The fraction must lie strictly between 0 and 1. A decimal comma counts as unreadable text,
// whereas blanks around a number are accepted.
TEST(ValoresMA, FraccionFueraDeRangoOTextoEsUnDecimo) {
  for (const char* texto : {"0", "1", "-1", "abc", "", "1.5", "0,5"})
    EXPECT_EQ(FraccionDeSuavizado(texto), 0.1) << texto;
  EXPECT_EQ(FraccionDeSuavizado("0.25"), 0.25);
  EXPECT_EQ(FraccionDeSuavizado(" 0.999 "), 0.999);
}

class AjusteEnElPuente : public array_r_transcript::ConectorDeArreglos {
 protected:
  void SetUp() override {
    ConectorDeArreglos::SetUp();
    // The length answered here has to agree with the number of values answered for "sy".
    respuestas["length(s$y)"] = R"({"result":2})";
    respuestas["sy"] = R"({"result":[0.5,-0.25]})";
  }
};

// The fraction comes twice because the lowess call takes it in short form ("0.1") and the plot
// title with three decimals ("0.100").
Lineas ComandosDelAjuste(int corrimiento, const std::string& f, const std::string& titulo) {
  const std::string d = std::to_string(corrimiento);
  // The vectors belong to the spots (2,8), (4,4) and (0,5). The third travels as 0 with validos 0,
  // becomes NA, and complete.cases then leaves it out of the fit. lowess returns its points sorted
  // by A, so order(ind$ix) inverts that sort and puts sy back in spot order: for A values 5 and 3,
  // ix is 2,1 and sy takes the second smoothed value first.
  return {"windows(width =4, height =4,ypos=80+" + d + ",xpos=10+" + d + ", pointsize= 10)",
          "vector a: 4|4|0",
          "vector m: 2|0|0",
          "vector validos: 1|1|0",
          "a[validos==0]=NA",
          "m[validos==0]=NA",
          "rm(validos)",
          "d=cbind(a,m)",
          "indices=complete.cases(d)",
          "s=lowess(d[indices,,drop=FALSE],f=" + f + ")",
          "rm(d)",
          "length(s$y)",
          R"(plot(a[indices],m[indices],col=2,pch=19,cex=0.3,xlab="A",ylab="M",main="Lowess ()" +
              titulo + ")\")",
          "rm(m)",
          "lines(s$x,s$y)",
          "bringToTop(stay=T)",
          "ind=sort(a[indices],index.return=TRUE)",
          "rm(a)",
          "rm(indices)",
          "sy=as.vector(s$y[order(ind$ix)])",
          "rm(s)",
          "rm(ind)",
          "sy",
          "rm(sy)"};
}

TEST_F(AjusteEnElPuente, CadaDibujoEnviaLosComandosEnOrden) {
  {
    // The dialog lives in an inner block so that its destruction sends graphics.off() before the
    // transcript is compared.
    TFMicro_cDNACorreccionPorIntensidadDialog d;
    d.valores = CalcularValoresMA({2, 4, 0}, {8, 4, 5});
    // 1 is outside the accepted range, so the draw falls back to 0.1 and writes that into the
    // field.
    d.edFraccion->setText("1");
    d.DibujarAjuste();
    EXPECT_EQ(d.edFraccion->text().toStdString(), "0.1");
    EXPECT_TRUE(d.OKBtn->isEnabled());
    // A successful draw leaves the update button disabled and OK enabled.
    EXPECT_FALSE(d.btActualizar->isEnabled());
    EXPECT_EQ(d.sy, (std::vector<double>{0.5, -0.25}));
    d.edFraccion->setText("0.25");
    d.DibujarAjuste();
    EXPECT_EQ(d.f, 0.25);
    // The offset grows after it is used: the two draws went out with 0 and 10, and 20 is ready for
    // a third.
    EXPECT_EQ(d.corrimientofiguras, 20);
  }
  Lineas esperadas = ComandosDelAjuste(0, "0.1", "0.100");
  for (const std::string& l : ComandosDelAjuste(10, "0.25", "0.250")) esperadas.push_back(l);
  esperadas.push_back("graphics.off()");
  EXPECT_EQ(array_r_transcript::Transcripcion(servidor.Pedidos()), esperadas);
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

TEST_F(AjusteEnElPuente, UnDibujoFallidoMuestraElComandoYDejaElDialogo) {
  // The lowess command is sent outside the trap, so this text must be its beginning for the
  // connector to answer with status 500.
  falla = "s=lowess";
  TFMicro_cDNACorreccionPorIntensidadDialog d;
  d.valores = CalcularValoresMA({2}, {8});
  // Enabled beforehand because a successful draw disables it. Finding it still enabled below shows
  // that the failure did not pass through that step.
  d.btActualizar->setEnabled(true);
  d.DibujarAjuste();
  EXPECT_EQ(ui.ui.Textos(), (Lineas{"Error (s=lowess(d[indices,,drop=FALSE],f=0.1))"}));
  EXPECT_TRUE(d.OKBtn->isEnabled());
  EXPECT_TRUE(d.btActualizar->isEnabled());
  // The draw broke off before the smoothed values were read back.
  EXPECT_TRUE(d.sy.empty());
}

// Existing columns are reused only when overwriting is on and A, M and EGcMA stand next to each
// other in that order. An EGcMA without both before it leads to three new columns at the end.
TEST(ColumnasMA, SeReusanSoloTrasAYM) {
  const struct {
    Lineas etiquetas;
    bool sobrescribir;
    TColumnasMA esperadas;
  } casos[] = {
      {{"x", "y"}, true, {3, 4, 5}},
      {{"x", "A", "M", "EGcMA"}, true, {2, 3, 4}},
      {{"x", "A", "M", "EGcMA"}, false, {5, 6, 7}},  // A1 and M1: labels stay unique
      {{"EGcMA", "y"}, true, {3, 4, 5}},
      {{"A", "EGcMA"}, true, {3, 4, 5}},
      {{"A", "x", "EGcMA"}, true, {4, 5, 6}},
  };
  for (const auto& c : casos) {
    // Every case gets its own window, because locating the columns can append some to the table.
    prueba::VentanaPrincipalDeTablasNuevas ventana;
    ventana.AbrirTabla(std::nullopt);
    TGrilla& t = ventana.Tabla(0);
    while (t.LeerNroCampos() < static_cast<int>(c.etiquetas.size())) t.AgregarColumna(tdReal);
    for (std::size_t j = 0; j < c.etiquetas.size(); ++j)
      t.GrabarEtiqueta(static_cast<int>(j) + 1, c.etiquetas[j]);
    const TColumnasMA r = UbicarColumnasMA(t, c.sobrescribir);
    SCOPED_TRACE(::testing::PrintToString(c.etiquetas) + (c.sobrescribir ? " +" : " -"));
    EXPECT_EQ(r.a, c.esperadas.a);
    EXPECT_EQ(r.m, c.esperadas.m);
    EXPECT_EQ(r.correccion, c.esperadas.correccion);
    // A correction column beyond the original ones means that three were appended. With four
    // labels, a result of 7 gives 4 + 3 = 7 columns, while a reused column 4 leaves the count at
    // 4.
    EXPECT_EQ(t.LeerNroCampos(), std::max(static_cast<int>(c.etiquetas.size()), 2) +
                                     (r.correccion > static_cast<int>(c.etiquetas.size()) ? 3 : 0));
    // Only the first letter is compared, since an appended column may be called A1 or M1 when the
    // plain label is taken.
    EXPECT_EQ(t.LeerEtiqueta(r.a).substr(0, 1), "A");
    EXPECT_EQ(t.LeerEtiqueta(r.m).substr(0, 1), "M");
  }
}

TEST(ColumnasMA, SeEscribenLasFilasDeLosPuntosValidos) {
  prueba::VentanaPrincipalDeTablasNuevas ventana;
  ventana.AbrirTabla(std::nullopt);
  TGrilla& t = ventana.Tabla(0);
  t.AgregarFilas(5);
  const TColumnasMA c = UbicarColumnasMA(t, true);
  // The second spot has a channel of 0, so two of the three are valid, with M 2 and 0 and A 4 for
  // both.
  const TValoresMA v = CalcularValoresMA({2, 0, 4}, {8, 1, 4});
  // The smoothed values are counted against the valid spots, not all spots: one value for two
  // valid spots is refused.
  EXPECT_THROW(EscribirCorreccionMA(t, c, {2, 4, 6}, v, {0.5}), ErrorCorvana);
  // The row list covers all three spots, but the smoothed values only the valid ones, so -1
  // belongs to the third spot and row 6. Row 4, of the missing spot, stays blank.
  EscribirCorreccionMA(t, c, {2, 4, 6}, v, {0.5, -1});
  EXPECT_EQ(ventana.Columna(0, c.a), (Lineas{"", "4", "", "", "", "4"}));
  EXPECT_EQ(ventana.Columna(0, c.m), (Lineas{"", "2", "", "", "", "0"}));
  // The corrected value is M minus the smoothed value: 2 - 0.5 = 1.5 in row 2 and 0 - (-1) = 1 in
  // row 6.
  EXPECT_EQ(ventana.Columna(0, c.correccion), (Lineas{"", "1.5", "", "", "", "1"}));
  EXPECT_EQ(t.LeerEtiqueta(c.correccion), "EGcMA");
  EXPECT_EQ(t.leerDescripcion(c.correccion),
            "Expresiones génicas corregida por intensidad utilizando el algoritmo MA");
}

}  // namespace corvana::intensity_correction_requests_test
