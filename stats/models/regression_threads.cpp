/*
 * Hands out numbered tasks to threads started for each call and joined before it returns. Row
 * passes are cut into stretches and go through the same runner; only the thread setting outlives a
 * call.
 */
#include "stats/models/regression_threads.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace corvana::hilos {

namespace {

constexpr unsigned kHilosPorOmision = 4;

std::atomic<int> fijados{0};

}  // namespace

int Hilos() {
  const int n = fijados.load(std::memory_order_relaxed);
  if (n > 0) return n;
  // hardware_concurrency may return 0 when the count is unknown; the lower bound makes that 1.
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, kHilosPorOmision));
}

void FijarHilos(int n) { fijados.store(std::max(n, 0), std::memory_order_relaxed); }

void EnParalelo(std::size_t tareas, const std::function<void(std::size_t)>& tarea) {
  const auto hilos = std::min(static_cast<std::size_t>(Hilos()), tareas);
  if (hilos <= 1) {
    // Here a throw skips the remaining tasks; with several threads they still run.
    for (std::size_t t = 0; t < tareas; ++t) tarea(t);
    return;
  }
  std::atomic<std::size_t> siguiente{0};
  std::vector<std::exception_ptr> errores(tareas);
  const auto trabajar = [&] {
    for (std::size_t t = siguiente.fetch_add(1); t < tareas; t = siguiente.fetch_add(1)) {
      try {
        tarea(t);
      } catch (...) {
        // An exception leaving a thread's function would end the program; each task has its own
        // slot, so no lock is needed.
        errores[t] = std::current_exception();
      }
    }
  };
  std::vector<std::thread> otros;
  for (std::size_t h = 1; h < hilos; ++h) {
    // A thread the system will not give leaves its share to the others.
    try {
      otros.emplace_back(trabajar);
    } catch (const std::system_error&) {
      break;
    }
  }
  trabajar();
  for (std::thread& t : otros) t.join();
  for (const std::exception_ptr& e : errores)
    if (e) std::rethrow_exception(e);
}

// Rounds up: 65536 rows give 1, 65537 give 2, 0 give 0.
std::size_t Tramos(std::size_t n) { return (n + kFilasPorTramo - 1) / kFilasPorTramo; }

void PorTramos(std::size_t n, const std::function<void(std::size_t, std::size_t, std::size_t)>& f) {
  EnParalelo(Tramos(n), [&](std::size_t t) {
    const std::size_t desde = t * kFilasPorTramo;
    f(t, desde, std::min(n, desde + kFilasPorTramo));
  });
}

}  // namespace corvana::hilos
