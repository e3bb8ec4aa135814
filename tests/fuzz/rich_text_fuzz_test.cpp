// Table descriptions on damaged RTF: every read ends without escaping, in its time and memory,
// gives valid UTF-8, and what it gives writes as RTF that reads back the same.
#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "core/platform/codepage1252.h"
#include "datamgmt/rich_text.h"
#include "tests/fuzz/variant_runner.h"

namespace corvana {
namespace rich_text_fuzz_test {

// A description is read, its runs are checked, and RTF input is then written and read again.
// Unlike a reader that may refuse a file with its own error, this one must accept whatever bytes
// it gets, so each std::exception caught here becomes a failure text.
std::string JuzgarDescripcion(const std::string& bytes) {
  TextoEnriquecido leido;
  try {
    leido = LeerDescripcion(bytes);
    // The font name is checked along with the text.
    for (const ParrafoEnriquecido& p : leido.parrafos)
      for (const TramoEnriquecido& t : p.tramos)
        if (!CodePage1252::EsUtf8Valido(t.texto) || !CodePage1252::EsUtf8Valido(t.fuente))
          return "a run that is not valid UTF-8";
    // Input that is not taken for RTF ends here, without the round trip.
    if (!EsRtf(bytes)) return {};
    // The two readings are compared, not the bytes, so the RTF written may differ from the input.
    if (LeerRtf(EscribirTextoEnriquecido(leido)) != leido) return "the text does not read back";
  } catch (const std::exception& e) {
    return std::string("the reader raised: ") + e.what();
  }
  return {};
}

TEST(DescripcionesRtfBajoFuzz, SeLeenSinEscaparYSeReleenIguales) {
  const auto variantes = prueba::VariantesDe(
      {{"wordpad.rtf",
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}{\\f1\\fnil"
        "\\fcharset2 Symbol;}}\r\n{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
        "{\\*\\generator Riched20 10.0}\\viewkind4\\uc1\r\n"
        "\\pard\\qc\\cf1\\b\\f0\\fs28 T\\'edtulo\\cf0\\b0\\fs22\\par\r\n"
        "\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}"
        "\\fi-360\\li720 uno \\i cursiva\\i0\\par\r\n"
        "\\pard\\qr\\strike tachado\\strike0 \\u937?\\uc2\\u8364??\\uc1 {\\pict\\bin4 \x01\x02}{}"
        "\\par\r\n}\r\n"},
       {"propio.rtf",
        EscribirTextoEnriquecido(LeerTextoPlano("Parcelas del ensayo\n\tA\xF1o 2020"))},
       {"plano.txt", "Descripci\xF3n\r\nde la tabla\r\n"}},
      {.bitsVolteados = 900, .bytesInvalidos = 150, .lineasCambiadas = 100});
  const auto informe =
      prueba::ProbarVariantes("descripciones", ".rtf", variantes,
                              [](const prueba::Variante& v) { return JuzgarDescripcion(v.bytes); });
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 2000u);
}

}  // namespace rich_text_fuzz_test
}  // namespace corvana
