// Files of this process may not grow past a few bytes while the object lives, as on a disk
// that fills during a write: a write past the limit is cut short, then fails.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace corvana::prueba {

class DiscoLleno {
 public:
  explicit DiscoLleno(rlim_t bytes) {
    senal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &antes_);
    rlimit limite = antes_;
    limite.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limite);
  }
  ~DiscoLleno() {
    ::setrlimit(RLIMIT_FSIZE, &antes_);
    std::signal(SIGXFSZ, senal_);
  }
  DiscoLleno(const DiscoLleno&) = delete;
  DiscoLleno& operator=(const DiscoLleno&) = delete;

 private:
  rlimit antes_{};
  void (*senal_)(int) = nullptr;
};

}  // namespace corvana::prueba
