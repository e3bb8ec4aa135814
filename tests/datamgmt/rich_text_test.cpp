// The RTF subset of table descriptions: a document written and read back unchanged, RTF as
// other editors write it, the groups and control words that are skipped, broken documents,
// and descriptions that are plain text.
#include "datamgmt/rich_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvana {
namespace rich_text_test {

TramoEnriquecido Tramo(std::string texto) {
  TramoEnriquecido t;
  t.texto = std::move(texto);
  return t;
}

ParrafoEnriquecido Parrafo(std::vector<TramoEnriquecido> tramos,
                           AlineacionDeParrafo a = AlineacionDeParrafo::Izquierda,
                           bool vineta = false) {
  return {std::move(tramos), a, vineta};
}

// The plain text of each paragraph.
std::vector<std::string> Lineas(const TextoEnriquecido& t) {
  std::vector<std::string> l;
  for (const ParrafoEnriquecido& p : t.parrafos) {
    std::string s;
    for (const TramoEnriquecido& r : p.tramos) s += r.texto;
    l.push_back(s);
  }
  return l;
}

TEST(TextoEnriquecido, EveryAttributeSurvivesWritingAndReading) {
  TramoEnriquecido negrita = Tramo("negrita");
  negrita.negrita = true;
  TramoEnriquecido todo = Tramo("cursiva subrayada tachada");
  todo.cursiva = todo.subrayado = todo.tachado = true;
  todo.fuente = "DejaVu Serif";
  todo.puntos = 13.5;
  todo.color = 0x0000FF;
  TramoEnriquecido otra = Tramo("otra fuente y color");
  otra.fuente = "Liberation Mono";
  otra.color = 0x336699;
  otra.puntos = 8;
  TextoEnriquecido t;
  t.parrafos = {
      Parrafo({Tramo("Año \\ {llaves} \tcon tab y\nsalto de línea "), negrita}),
      Parrafo({todo}, AlineacionDeParrafo::Centro),
      Parrafo({Tramo("Ω fuera de la página 1252, 𝄞 fuera del plano básico, €")},
              AlineacionDeParrafo::Derecha, true),
      Parrafo({otra}, AlineacionDeParrafo::Justificado, true),
      Parrafo({}),
      Parrafo({Tramo("último")}),
  };
  const std::string rtf = EscribirTextoEnriquecido(t);
  for (const char c : rtf) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << rtf;
  EXPECT_TRUE(EsRtf(rtf));
  EXPECT_EQ(LeerRtf(rtf), t) << rtf;
  EXPECT_EQ(LeerDescripcion(rtf), t);
}

// What another editor writes: font and colour tables, paragraph and character formats,
// bullets in the old paragraph-numbering form, code-page escapes and Unicode escapes with
// their stand-in characters.
TEST(TextoEnriquecido, ReadsRtfAsOtherEditorsWriteIt) {
  const std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang11274{\\fonttbl{\\f0\\fnil\\fcharset0 "
      "Calibri;}{\\f1\\fnil\\fcharset2 Symbol;}}\r\n"
      "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
      "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
      "\\pard\\sa200\\sl276\\slmult1\\qc\\cf1\\b\\f0\\fs28\\lang10 "
      "T\\'edtulo\\cf0\\b0\\fs22\\par\r\n"
      "\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}"
      "\\fi-360\\li720 uno \\i cursiva\\i0\\par\r\n"
      "{\\pntext\\f1\\'B7\\tab}dos \\ul sub\\ulnone\\par\r\n"
      "\\pard\\qr\\strike tachado\\strike0  \\u937?\\uc2\\u8364??\\uc1  fin\\par\r\n}";
  const TextoEnriquecido t = LeerRtf(rtf);
  ASSERT_EQ(Lineas(t),
            (std::vector<std::string>{"Título", "uno cursiva", "dos sub", "tachado Ω€ fin"}));
  const ParrafoEnriquecido& titulo = t.parrafos[0];
  EXPECT_EQ(titulo.alineacion, AlineacionDeParrafo::Centro);
  EXPECT_TRUE(titulo.tramos[0].negrita);
  EXPECT_EQ(titulo.tramos[0].fuente, "Calibri");
  EXPECT_EQ(titulo.tramos[0].puntos, 14);
  EXPECT_EQ(titulo.tramos[0].color, TColor{0x0000FF});
  EXPECT_TRUE(t.parrafos[1].vineta);
  EXPECT_TRUE(t.parrafos[2].vineta);
  EXPECT_FALSE(t.parrafos[3].vineta);
  EXPECT_TRUE(t.parrafos[1].tramos.back().cursiva);
  EXPECT_TRUE(t.parrafos[2].tramos.back().subrayado);
  EXPECT_EQ(t.parrafos[3].alineacion, AlineacionDeParrafo::Derecha);
  EXPECT_TRUE(t.parrafos[3].tramos.front().tachado);
}

// Skipped and kept: an unknown ignorable destination, an unknown group, unknown control words,
// binary data, a missing closing brace, groups nested past the reader's depth.
TEST(TextoEnriquecido, BrokenOrUnknownPartsLoadWhatTheyCan) {
  struct Caso {
    const char* que;
    std::string rtf;
    std::vector<std::string> lineas;
  };
  const Caso casos[] = {
      {"unknown destination",
       "{\\rtf1 antes{\\*\\desconocido secreto}despu\\'e9s\\par}",
       {"antesdespués"}},
      {"unknown group and words",
       "{\\rtf1 {\\palabra7 se queda} \\otra12 aqu\\u237?\\par}",
       {"se queda aquí"}},
      {"skipped destinations",
       "{\\rtf1{\\info{\\title t}}{\\stylesheet{\\s0 Normal;}}x\\par}",
       {"x"}},
      {"binary data", "{\\rtf1 a{\\pict\\bin6 }{}\\\\}}b\\par}", {"ab"}},
      {"binary data past the end", "{\\rtf1 a\\bin999999 xyz", {"a"}},
      {"missing closing brace",
       "{\\rtf1 primero\\par segundo {\\b tercero",
       {"primero", "segundo tercero"}},
      {"text after the document", "{\\rtf1 dentro\\par}fuera", {"dentro"}},
      {"a bad escape", "{\\rtf1 a\\'zz\\'4 b\\u\\par}", {"azz b"}},
      {"deep nesting",
       "{\\rtf1 " + std::string(5000, '{') + "hondo" + std::string(5000, '}') + "\\par}",
       {"hondo"}},
      {"a lone surrogate",
       "{\\rtf1 a\\u-10000?b\\par}",
       {"a\xEF\xBF\xBD"
        "b"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EXPECT_EQ(Lineas(LeerRtf(c.rtf)), c.lineas);
  }
}

// A description that is no RTF is plain text; an empty one is one empty paragraph, and both
// write as RTF that reads back the same.
TEST(TextoEnriquecido, PlainTextAndEmptyDescriptions) {
  const TextoEnriquecido plano = LeerDescripcion("l\xC3\xADnea uno\r\nl\xC3\xADnea dos\n");
  EXPECT_EQ(Lineas(plano), (std::vector<std::string>{"línea uno", "línea dos"}));
  EXPECT_EQ(Lineas(LeerDescripcion("a\xF1o")), std::vector<std::string>{"año"});
  EXPECT_FALSE(EsRtf("{rtf"));
  EXPECT_TRUE(EsRtf("  \r\n{\\rtf1}"));
  const TextoEnriquecido vacio = LeerDescripcion("");
  EXPECT_EQ(Lineas(vacio), std::vector<std::string>{""});
  EXPECT_EQ(LeerRtf(EscribirTextoEnriquecido(vacio)), vacio);
  EXPECT_EQ(LeerRtf(EscribirTextoEnriquecido(plano)), plano);
}

}  // namespace rich_text_test
}  // namespace corvana
