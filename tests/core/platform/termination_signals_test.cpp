/*
 * Raises real signals in the test process and follows them from the handler to the callback. The
 * handler only records the request, which Pedida shows at once; the callback runs later, when the
 * event loop turns. A watcher replaces the signal actions while it lives, so the inner blocks end
 * its life before the former actions are checked.
 */
#include "core/platform/termination_signals.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <vector>

namespace corvana {
namespace termination_signals_test {

// Runs the event loop until the condition holds or plazoMs has passed. The condition is tested
// first, so one that already holds handles no events.
void AtenderDurante(int plazoMs, const std::function<bool()>& hasta) {
  QElapsedTimer reloj;
  reloj.start();
  while (!hasta() && reloj.elapsed() < plazoMs)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void (*AccionDe(int senal))(int) {
  // A null new action makes sigaction report the current one without changing it.
  struct sigaction accion = {};
  ::sigaction(senal, nullptr, &accion);
  return accion.sa_handler;
}

TEST(TerminationSignals, EachSignalReachesTheEventLoopAndTheFormerActionComesBack) {
  for (const int senal : AvisoDeTerminacion::kSenales) {
    SCOPED_TRACE(senal);
    const auto antes = AccionDe(senal);
    std::vector<int> recibidas;
    {
      AvisoDeTerminacion aviso([&recibidas](int s) { recibidas.push_back(s); });
      EXPECT_FALSE(AvisoDeTerminacion::Pedida());
      ::raise(senal);
      ::raise(senal);
      EXPECT_TRUE(recibidas.empty());  // the handler itself runs nothing of the program's
      // Code that waits outside the event loop sees the request at once.
      EXPECT_TRUE(AvisoDeTerminacion::Pedida());
      // Two raises must give two calls: repeated signals are not merged into one.
      AtenderDurante(2000, [&] { return recibidas.size() >= 2; });
      EXPECT_EQ(recibidas, (std::vector<int>{senal, senal}));
    }
    EXPECT_EQ(AccionDe(senal), antes);
    EXPECT_FALSE(AvisoDeTerminacion::Pedida());  // the next watcher starts afresh
  }
}

TEST(TerminationSignals, ASignalIgnoredFromTheStartStaysIgnored) {
  ::signal(SIGHUP, SIG_IGN);
  std::vector<int> recibidas;
  {
    AvisoDeTerminacion aviso([&recibidas](int s) { recibidas.push_back(s); });
    EXPECT_EQ(AccionDe(SIGHUP), SIG_IGN);
    ::raise(SIGHUP);
    EXPECT_FALSE(AvisoDeTerminacion::Pedida());  // an ignored signal requests nothing
    ::raise(SIGTERM);
    AtenderDurante(2000, [&] { return !recibidas.empty(); });
    // The loop runs 100 ms more so that a SIGHUP delivered late would still show up in recibidas.
    AtenderDurante(100, [] { return false; });
  }
  EXPECT_EQ(recibidas, std::vector<int>{SIGTERM});
  EXPECT_EQ(AccionDe(SIGHUP), SIG_IGN);
  ::signal(SIGHUP, SIG_DFL);
}

}  // namespace termination_signals_test
}  // namespace corvana
