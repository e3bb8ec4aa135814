// What the analysis frame asks of the main window, which lives above it in the program
// shell: the hand-over of a finished result document to the output window, the release
// date of this build for the result's name line, and the shared formula evaluator. The main
// window installs itself here when it is created; until then (and in tests without a double)
// there is none.
#pragma once

#include <memory>
#include <string>

namespace corvana {

class TFatExpression;
class TResultado;

class EnlaceConVentanaPrincipal {
 public:
  virtual ~EnlaceConVentanaPrincipal() = default;
  // Creates the output window when needed and hands it the document, which it then owns;
  // the reference is left empty. Without an output window the document stays with the caller.
  virtual void AgregarResultado(std::unique_ptr<TResultado>& resultado,
                                const std::string& apodo) = 0;
  // The release date of this build, as a day number.
  virtual double FechaDeLaVersion() const = 0;
  // The main window's shared formula evaluator, which reads the coefficients typed in the
  // dialogs; none when the window keeps none.
  virtual TFatExpression* EvaluadorDeFormulas() { return nullptr; }
};

EnlaceConVentanaPrincipal* VentanaPrincipalDeAnalisis();
void InstalarVentanaPrincipalDeAnalisis(EnlaceConVentanaPrincipal* ventana);

}  // namespace corvana
