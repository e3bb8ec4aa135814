// The worker threads of a regression's long passes over its rows and columns. A pass is cut
// into tasks that the data alone fix (a column, a stretch of rows), never the number of
// threads, and each task writes only results of its own; so every result is bit for bit the
// same whatever the number of threads that ran it, one included.
#pragma once

#include <cstddef>
#include <functional>

namespace corvana::hilos {

// Rows per stretch of a pass over rows: enough to make a thread's start worth it, and a
// design of a few thousand rows (every reference data set) stays one stretch.
inline constexpr std::size_t kFilasPorTramo = 65536;

// The threads the passes use: the processor's by default, at most four; with 1 every task
// runs on the calling thread.
int Hilos();
// n threads from now on, 0 for the default again: the benchmarks and tests that set one
// thread count beside another.
void FijarHilos(int n);

// Runs tarea(0), ..., tarea(tareas - 1) once each over at most Hilos() threads, the caller's
// among them, and returns when all have ended. When tasks throw, the exception of the lowest
// of them is rethrown: the one a run in order would have met first.
void EnParalelo(std::size_t tareas, const std::function<void(std::size_t)>& tarea);

// The stretches of kFilasPorTramo rows, the last one shorter, that cover n rows.
std::size_t Tramos(std::size_t n);
// f(t, desde, hasta) for each stretch t, rows [desde, hasta) of [0, n), through EnParalelo.
void PorTramos(std::size_t n, const std::function<void(std::size_t, std::size_t, std::size_t)>& f);

}  // namespace corvana::hilos
