/*
 * Checks that delay waits for the given seconds and returns at once for zero or less.
 */
#include "core/services/delay.h"

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>

namespace corvana {
namespace delay_test {

TEST(delay, WaitsWhileEventsKeepRunning) {
  bool atendido = false;
  // A zero timer fires only when events are handled, so the flag shows that delay runs the event
  // loop.
  QTimer::singleShot(0, [&] { atendido = true; });
  QElapsedTimer reloj;
  reloj.start();
  delay(0.05);
  EXPECT_GE(reloj.elapsed(), 50);
  EXPECT_TRUE(atendido);
  reloj.restart();
  delay(0);
  delay(-1);
  EXPECT_LT(reloj.elapsed(), 20);
}

}  // namespace delay_test
}  // namespace corvana
