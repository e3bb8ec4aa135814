// The RTF writer of table descriptions: a font table of the fonts the runs name, a colour
// table of their colours, then one paragraph after another, each run in its own group. Font
// 0 is left out of the font table, so a run in the editor's font reads back without a name.
#include <algorithm>
#include <cmath>

#include "analysis/rtf_writer.h"
#include "datamgmt/rich_text.h"

namespace corvana {

namespace {

template <class T>
std::size_t IndiceEnTablaRtf(std::vector<T>& tabla, const T& valor) {
  const auto it = std::find(tabla.begin(), tabla.end(), valor);
  if (it != tabla.end()) return static_cast<std::size_t>(it - tabla.begin()) + 1;
  tabla.push_back(valor);
  return tabla.size();
}

// A font name as its table entry holds it: the ";" that ends the entry cannot be part of it.
std::string NombreDeFuenteRtf(const std::string& fuente) {
  std::string n = fuente;
  std::replace(n.begin(), n.end(), ';', ' ');
  return n;
}

}  // namespace

std::string EscribirTextoEnriquecido(const TextoEnriquecido& texto) {
  std::vector<std::string> fuentes;
  std::vector<TColor> colores;
  for (const ParrafoEnriquecido& p : texto.parrafos)
    for (const TramoEnriquecido& t : p.tramos) {
      if (!t.fuente.empty()) IndiceEnTablaRtf(fuentes, NombreDeFuenteRtf(t.fuente));
      if (t.color) IndiceEnTablaRtf(colores, *t.color);
    }

  std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
  for (std::size_t f = 0; f < fuentes.size(); ++f) {
    rtf += "{\\f" + std::to_string(f + 1) + "\\fnil\\fcharset0 ";
    AgregarTextoRtf(rtf, fuentes[f]);
    rtf += ";}";
  }
  rtf += "}\r\n{\\colortbl ;";
  for (const TColor c : colores)  // 0x00BBGGRR
    rtf += "\\red" + std::to_string(c & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) +
           "\\blue" + std::to_string((c >> 16) & 0xFF) + ";";
  rtf += "}\r\n";
  for (const ParrafoEnriquecido& p : texto.parrafos) {
    rtf += "\\pard";
    switch (p.alineacion) {
      case AlineacionDeParrafo::Izquierda:
        rtf += "\\ql";
        break;
      case AlineacionDeParrafo::Centro:
        rtf += "\\qc";
        break;
      case AlineacionDeParrafo::Derecha:
        rtf += "\\qr";
        break;
      case AlineacionDeParrafo::Justificado:
        rtf += "\\qj";
        break;
    }
    if (p.vineta)
      rtf += "{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'b7}}\\fi-360\\li360";
    for (const TramoEnriquecido& t : p.tramos) {
      if (t.texto.empty()) continue;
      rtf += "{\\plain";
      if (!t.fuente.empty())
        rtf += "\\f" + std::to_string(IndiceEnTablaRtf(fuentes, NombreDeFuenteRtf(t.fuente)));
      if (t.puntos > 0) rtf += "\\fs" + std::to_string(std::lround(t.puntos * 2));
      if (t.color) rtf += "\\cf" + std::to_string(IndiceEnTablaRtf(colores, *t.color));
      if (t.negrita) rtf += "\\b";
      if (t.cursiva) rtf += "\\i";
      if (t.subrayado) rtf += "\\ul";
      if (t.tachado) rtf += "\\strike";
      rtf += ' ';
      AgregarTextoRtf(rtf, t.texto);
      rtf += '}';
    }
    rtf += "\\par\r\n";
  }
  rtf += "}\r\n";
  return rtf;
}

}  // namespace corvana
