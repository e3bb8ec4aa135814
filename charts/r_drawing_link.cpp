/*
 * Holds the one link to R that all callers share, falling back to an object that throws on either
 * request, so callers need no null test.
 */
#include "charts/r_drawing_link.h"

#include "core/errors.h"

namespace corvana {

namespace {

class SinR final : public EnlaceConRParaGraficos {
 public:
  void ENR(const std::string& codigo) override { throw ErrorCorvana("Error (" + codigo + ")"); }
  std::string getWorkingDirectory() override { throw ErrorCorvana("Error (getWorkingDirectory)"); }
};

// Not owned: an installed link must outlive its use.
EnlaceConRParaGraficos* g_enlaceDeDibujoR = nullptr;

}  // namespace

EnlaceConRParaGraficos& RParaGraficos() {
  static SinR sinR;
  return g_enlaceDeDibujoR ? *g_enlaceDeDibujoR : sinR;
}

void InstalarRParaGraficos(EnlaceConRParaGraficos* enlace) { g_enlaceDeDibujoR = enlace; }

}  // namespace corvana
