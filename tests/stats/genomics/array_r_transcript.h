// The stand-in connector for the array dialogs' R code: one line per request that carries a
// command ("run: ..." inside R's error trap, "load: ..." for a package load, "vector name:
// a|b" for a vector passed, the code of any other request), the error trap answering success
// except for the command that holds `falla`, and read-backs answered from `respuestas`.
#pragma once

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <map>
#include <string>
#include <vector>

#include "tests/r/bridge_requests.h"

namespace corvana::array_r_transcript {

using Lineas = std::vector<std::string>;

// Requests are recognised by exact text built from this R variable name, so Transcripcion and
// ConectorDeArreglos both depend on its spelling.
inline const std::string kTrampa = ".my.TRconnector.String.Error.Message";

inline bool Empieza(const std::string& texto, const std::string& inicio) {
  return texto.rfind(inicio, 0) == 0;
}
// The size test comes first because the unsigned subtraction would wrap around for a text shorter
// than the ending.
inline bool Termina(const std::string& texto, const std::string& fin) {
  return texto.size() >= fin.size() &&
         texto.compare(texto.size() - fin.size(), fin.size(), fin) == 0;
}

// Keeps the order of the requests. Each one is tried as a vector, then as a load, then as a run,
// then as plain code, and the first match decides its line.
inline Lineas Transcripcion(const std::vector<prueba::PedidoRecibido>& pedidos) {
  const std::string cierreDeCorrida =
      ";.comandoR.result=T},error=function(e)" + kTrampa + "<<-as.character(e))";
  // This ending is also the tail of cierreDeCorrida, so a load is told from a run by its opening,
  // which first sets the trap variable to NULL.
  const std::string cierreDeCarga = "},error=function(e)" + kTrampa + "<<-as.character(e))";
  Lineas lineas;
  for (const prueba::PedidoRecibido& p : pedidos) {
    const QJsonObject cuerpo =
        QJsonDocument::fromJson(QByteArray::fromStdString(p.cuerpo)).object();
    if (p.destino.find("Vector?") != std::string::npos || cuerpo.contains("varName")) {
      std::string valores;
      // A field absent from the body reads as an empty array and adds nothing. Numbers get up to
      // 17 significant digits, so 4 prints as "4" and 0.5 as "0.5".
      for (const char* campo : {"arrayString", "arrayDouble", "arrayInt"})
        for (const QJsonValue v : cuerpo.value(campo).toArray())
          valores +=
              (valores.empty() ? "" : "|") +
              (v.isString() ? v.toString() : QString::number(v.toDouble(), 'g', 17)).toStdString();
      lineas.push_back("vector " + cuerpo.value("varName").toString().toStdString() + ": " +
                       valores);
      continue;
    }
    const std::string codigo = prueba::CodigoDePedido(p);
    if (Empieza(codigo, "tryCatch({" + kTrampa + "=NULL;") && Termina(codigo, cierreDeCarga)) {
      // Skips "tryCatch({" (10 characters), the variable name (36) and "=NULL;" (6), so the loaded
      // command starts at offset 52.
      const std::size_t inicio = 10 + kTrampa.size() + 6;
      lineas.push_back("load: " +
                       codigo.substr(inicio, codigo.size() - inicio - cierreDeCarga.size()));
    } else if (Empieza(codigo, "tryCatch({") && Termina(codigo, cierreDeCorrida)) {
      lineas.push_back("run: " + codigo.substr(10, codigo.size() - 10 - cierreDeCorrida.size()));
    } else if (codigo.find(kTrampa) == std::string::npos &&
               codigo.find(".comandoR.result") == std::string::npos && !codigo.empty()) {
      // Requests that only consult the trap variable or .comandoR.result, and those without code,
      // add no line.
      lineas.push_back(codigo);
    }
  }
  return lineas;
}

// The reply handler reads falla and respuestas at each request, so a test may set them after
// SetUp.
class ConectorDeArreglos : public prueba::PedidosDelPuente {
 protected:
  void SetUp() override {
    PedidosDelPuente::SetUp();
    programa_ = DefaultPath;
    DefaultPath = "/prog/";
    servidor.alRecibir = [this](const prueba::PedidoRecibido& p) {
      const std::string codigo = prueba::CodigoDePedido(p);
      std::string respuesta = "{}";
      // Each command opened in the trap decides the outcome anew, and the read-backs that follow
      // are answered from it.
      if (Empieza(codigo, "tryCatch({"))
        fallando_ = !falla.empty() && codigo.find(falla) != std::string::npos;
      // Outside the trap falla must be the start of the code, while inside it may stand anywhere.
      // The check for an empty falla matters because an empty text is found at position 0 of every
      // code.
      if (!falla.empty() && !Empieza(codigo, "tryCatch({") && codigo.find(falla) == 0 &&
          codigo.find(kTrampa) == std::string::npos) {
        servidor.Responder({{500, R"({"error":"falla a proposito"})"}});
        return;
      }
      if (codigo == "!is.null(" + kTrampa + ")")
        respuesta = fallando_ ? R"({"result":true})" : R"({"result":false})";
      else if (codigo == ".comandoR.result")
        respuesta = R"({"result":true})";
      else if (codigo == "enc2utf8(as.character(" + kTrampa + "))" &&
               p.destino.find("getStringVector") != std::string::npos) {
        respuesta = R"({"result":["Error: falla a proposito\n"]})";
        // Reading the message as a vector ends the failure, so the next is.null question answers
        // false. The scalar read leaves it set.
        fallando_ = false;
      } else if (codigo == "enc2utf8(as.character(" + kTrampa + "))")
        respuesta = R"({"result":"Error: falla a proposito\n"})";
      else if (const auto r = respuestas.find(codigo); r != respuestas.end())
        respuesta = r->second;
      // Code that matched nothing above gets an empty JSON object with status 200.
      servidor.Responder({{200, respuesta}});
    };
  }
  void TearDown() override {
    // DefaultPath outlives the fixture, so the value saved in SetUp is put back for later tests.
    DefaultPath = programa_;
    PedidosDelPuente::TearDown();
  }

  std::string falla;  // a command run in the trap fails in R; a sent one fails outright
  std::map<std::string, std::string> respuestas;  // read-back code -> JSON answer

 private:
  std::string programa_;
  bool fallando_ = false;
};

}  // namespace corvana::array_r_transcript
