// One open script of the R script window: its lines and what the window knows about it.
#pragma once

#include <string>
#include <vector>

namespace corvana {

enum class TScriptType { Rscript, SweaveScript };

// The text that marks an add-on script (its main function's definition).
inline constexpr const char* MarcaDeComplementoR = "TheRMainFunction<-function()";

class TScript {
 public:
  // An empty script, not edited, without a file name; a Sweave script starts as a copy of the
  // program's Sweave template and counts as edited.
  explicit TScript(TScriptType tipo);

  std::vector<std::string> lineas;
  TScriptType tipo;
  bool isAddOn = false;
  bool editado = false;
  std::string filename;
  int Ffirstline = 0;

  void Setfirstline(int linea) { Ffirstline = linea; }
  // The file-name part of filename.
  std::string name() const;
  // Whether the lines hold the add-on mark.
  bool ContieneMarcaDeComplemento() const;
};

// The Sweave template, in the program folder's RSources.
std::string PlantillaSweave();

}  // namespace corvana
